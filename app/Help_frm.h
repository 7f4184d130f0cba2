#pragma once

#include "widgets/HelpPages.h"

#include <QDialog>

#include <memory>

namespace Ui {
class THelpForm;
}

namespace huedora {

// Five pages of help on tabs; opens on "Introduction", then keeps the page
// last chosen, unless a window asks for the page of its topic. Closing it
// only hides it.
class THelpForm : public QDialog, public HelpPages {
    Q_OBJECT

public:
    explicit THelpForm(QWidget *parent = nullptr);
    ~THelpForm() override;

    void showTopic(Topic topic) override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void nameForScreenReaders();

    std::unique_ptr<Ui::THelpForm> m_ui;
    QString m_tabSheet;
};

} // namespace huedora
