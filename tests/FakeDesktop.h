#pragma once

#include "widgets/platform/Desktop.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <deque>
#include <vector>

// The screen a fake grab reads: an image at device pixels, the pointer on
// it, the screens laid over it. What the grab did is counted here, as it
// outlives the grab.
struct FakeScreen {
    QImage image;
    QPoint pointer;
    std::vector<huedora::ScreenArea> screens;
    // Another program holds the keyboard or the pointer.
    bool held = false;
    int grabs = 0;
    int releases = 0;
    QList<QPoint> moves;
    QPointer<QWidget> grabWindow;
    bool grabbed() const { return grabs > releases; }
};

class FakeScreenGrab final : public huedora::ScreenGrab {
public:
    explicit FakeScreenGrab(FakeScreen &screen) : m_screen(screen) { ++m_screen.grabs; }
    ~FakeScreenGrab() override { ++m_screen.releases; }
    QPoint pointer() override { return m_screen.pointer; }
    void movePointer(QPoint device) override
    {
        m_screen.moves << device;
        m_screen.pointer = device;
    }
    QImage pixels(const QRect &device) override
    {
        QImage out(device.size(), QImage::Format_ARGB32);
        out.fill(Qt::transparent);
        for (int y = 0; y < device.height(); ++y) {
            for (int x = 0; x < device.width(); ++x) {
                const QPoint at = device.topLeft() + QPoint(x, y);
                if (m_screen.image.rect().contains(at))
                    out.setPixel(x, y, m_screen.image.pixel(at));
            }
        }
        return out;
    }
    std::vector<huedora::ScreenArea> screens() override { return m_screen.screens; }
    // What the desktop does when it takes the grab back.
    void loseIt() { Q_EMIT lost(); }

private:
    FakeScreen &m_screen;
};

// Records what the window asked of the desktop and answers from a script.
class FakeDesktop final : public huedora::Desktop {
public:
    QStringList errors;
    QStringList confirmations;
    std::deque<bool> confirmAnswers;
    int colorDialogs = 0;
    huedora::TColor colorShown = 0;
    huedora::SlotColors slotsShown {};
    std::deque<ColorChoice> colorAnswers;
    QStringList fileDialogs;
    // A null string answers "Cancel".
    std::deque<QString> fileAnswers;
    QString clipboard;
    // How often the clipboard was read.
    int clipboardReads = 0;
    int clipboardWrites = 0;
    ScreenPicking picking = ScreenPicking::ReadPixels;
    FakeScreen screen;
    QPointer<FakeScreenGrab> grab;
    // The requests to the portal; the last one is answered by answerPortal.
    QList<QPointer<QWidget>> portalRequests;
    PortalAnswered portalAnswered;

    void showError(QWidget *, const QString &text) override { errors << text; }
    bool confirm(QWidget *, const QString &text) override
    {
        confirmations << text;
        return take(confirmAnswers, false);
    }
    ColorChoice pickColor(
        QWidget *, huedora::TColor color, const huedora::SlotColors &slotColors) override
    {
        ++colorDialogs;
        colorShown = color;
        slotsShown = slotColors;
        ColorChoice cancelled {false, color, slotColors};
        return take(colorAnswers, cancelled);
    }
    std::optional<QString> openFileName(QWidget *, const QString &proposed) override
    {
        fileDialogs << QStringLiteral("open:") + proposed;
        return fileAnswer();
    }
    std::optional<QString> saveFileName(QWidget *, const QString &proposed) override
    {
        fileDialogs << QStringLiteral("save:") + proposed;
        return fileAnswer();
    }
    QString clipboardText() override
    {
        ++clipboardReads;
        return clipboard;
    }
    void setClipboardText(const QString &text) override
    {
        clipboard = text;
        ++clipboardWrites;
    }
    ScreenPicking screenPicking() override { return picking; }
    std::unique_ptr<huedora::ScreenGrab> grabScreen(QWidget *window) override
    {
        if (screen.held || !window || !window->isVisible())
            return nullptr;
        screen.grabWindow = window;
        auto made = std::make_unique<FakeScreenGrab>(screen);
        grab = made.get();
        return made;
    }
    void pickPortalColor(QWidget *parent, PortalAnswered answered) override
    {
        portalRequests << parent;
        portalAnswered = std::move(answered);
    }
    // The portal answers the last request; false when none waits.
    bool answerPortal(PortalAnswer::Outcome outcome, huedora::TColor color = 0)
    {
        if (!portalAnswered)
            return false;
        const PortalAnswered answered = std::move(portalAnswered);
        portalAnswered = nullptr;
        answered({outcome, color});
        return true;
    }

private:
    std::optional<QString> fileAnswer()
    {
        const QString name = take(fileAnswers, QString());
        if (name.isNull())
            return std::nullopt;
        return name;
    }
    // An unscripted question gets the cautious answer.
    template<class T>
    static T take(std::deque<T> &answers, T otherwise)
    {
        if (answers.empty())
            return otherwise;
        T answer = answers.front();
        answers.pop_front();
        return answer;
    }
};
