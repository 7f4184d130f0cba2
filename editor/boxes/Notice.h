#pragma once

#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace huedora {

// A short message in the window that asks for nothing: it shows over the
// top right of its area, beside a control it keeps clear of (the tool bar,
// while shown), and goes on the next key or click, or after a few seconds;
// one that tells of something still going on (hold) stays until hidden.
// Clicks pass through it to what lies under it. A screen reader hears it as
// an alert, its text the name.
class Notice final : public QLabel {
    Q_OBJECT

public:
    static constexpr int ShownMs = 6000;

    Notice(QWidget *area, QWidget *keepClear);
    ~Notice() override;

    void say(const QString &text);
    void hold(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void place();
    void showText(const QString &text, bool lasting);

    QPointer<QWidget> m_keepClear;
    QTimer m_timer;
    bool m_watching = false;
};

} // namespace huedora
