#pragma once

#include <QLabel>
#include <QTimer>

namespace huedora {

// A short message in the window that asks for nothing: it shows over the
// top right of its area and goes on the next key or click, or after a few
// seconds. A screen reader hears it as an alert, its text the name.
class Notice final : public QLabel {
    Q_OBJECT

public:
    static constexpr int ShownMs = 6000;

    explicit Notice(QWidget *area);
    ~Notice() override;

    void say(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void place();

    QTimer m_timer;
    bool m_watching = false;
};

} // namespace huedora
