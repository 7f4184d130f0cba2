#pragma once

#include "ui_About.h"

#include <QDialog>

// Program name and version. Closing it only hides it.
class TAboutBox : public QDialog, private Ui::TAboutBox {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *parent = nullptr);

    void OKButtonClick();

protected:
    void showEvent(QShowEvent *event) override;
};
