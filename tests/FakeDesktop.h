#pragma once

#include "widgets/platform/Desktop.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <deque>
#include <vector>

// The screen a fake grab reads: an image at device pixels, the pointer on
// it, the screens laid over it; a display of several X screens has the
// others' too, the pointer on one of them. What the grab did is counted
// here, as it outlives the grab.
//
// The window that holds the grab shows on the screen as a real one does:
// its place reads as its background, and where it was, too, until the
// windows beneath have drawn again, a moment later.
struct FakeScreen {
    QImage image;
    QPoint pointer;
    std::vector<huedora::ScreenArea> screens;
    struct Other {
        QImage image;
        std::vector<huedora::ScreenArea> screens;
    };
    std::vector<Other> others;
    // 0: image and screens; n: others[n - 1].
    int desktop = 0;
    // What the grabbing window paints, where it shows, and the places it
    // left, which the windows beneath draw again after so long.
    static constexpr QRgb windowColor = 0xFFFFDC;
    static constexpr int redrawMs = 100;
    QRect shownAt;
    QList<std::pair<QRect, QElapsedTimer>> leftAt;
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
    explicit FakeScreenGrab(FakeScreen &screen) : m_screen(screen)
    {
        ++m_screen.grabs;
        // Between two grabs every window has drawn again.
        m_screen.leftAt.clear();
        m_screen.shownAt = QRect();
    }
    ~FakeScreenGrab() override { ++m_screen.releases; }
    QPoint pointer() override { return m_screen.pointer; }
    int desktop() override { return m_screen.desktop; }
    void movePointer(QPoint device) override
    {
        m_screen.moves << device;
        m_screen.pointer = device;
    }
    QImage pixels(const QRect &device) override
    {
        const QImage &image = m_screen.desktop == 0
            ? m_screen.image
            : m_screen.others[std::size_t(m_screen.desktop - 1)].image;
        // The grabbing window where it shows, and where it left unredrawn.
        QList<QRect> ours;
        if (m_screen.desktop == 0) {
            const QRect now = m_screen.grabWindow && m_screen.grabWindow->isVisible()
                ? deviceRect(m_screen.grabWindow->geometry())
                : QRect();
            if (now != m_screen.shownAt) {
                if (m_screen.shownAt.isValid()) {
                    QElapsedTimer left;
                    left.start();
                    m_screen.leftAt.append({m_screen.shownAt, left});
                }
                m_screen.shownAt = now;
            }
            m_screen.leftAt.removeIf([](const std::pair<QRect, QElapsedTimer> &place) {
                return place.second.elapsed() > FakeScreen::redrawMs;
            });
            for (const auto &place : m_screen.leftAt)
                ours << place.first;
            if (now.isValid())
                ours << now;
        }
        QImage out(device.size(), QImage::Format_ARGB32);
        out.fill(Qt::transparent);
        for (int y = 0; y < device.height(); ++y) {
            for (int x = 0; x < device.width(); ++x) {
                const QPoint at = device.topLeft() + QPoint(x, y);
                if (!image.rect().contains(at))
                    continue;
                const bool window = std::any_of(
                    ours.begin(), ours.end(), [&](const QRect &r) { return r.contains(at); });
                out.setPixel(x, y, window ? 0xFF000000 | FakeScreen::windowColor : image.pixel(at));
            }
        }
        return out;
    }
    std::vector<huedora::ScreenArea> screens() override
    {
        return m_screen.desktop == 0 ? m_screen.screens
                                     : m_screen.others[std::size_t(m_screen.desktop - 1)].screens;
    }
    // What the desktop does when it takes the grab back.
    void loseIt() { Q_EMIT lost(); }
    // The server saw the pointer move.
    void motion() { Q_EMIT moved(); }

private:
    // A window's place in device pixels, on the screen of its top-left.
    QRect deviceRect(const QRect &logical) const
    {
        for (const huedora::ScreenArea &screen : m_screen.screens) {
            if (screen.logical.contains(logical.topLeft()))
                return huedora::DeviceRectOf(screen, logical);
        }
        return logical;
    }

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
    QByteArray clipboardImageData;
    ScreenPicking picking = ScreenPicking::ReadPixels;
    FakeScreen screen;
    QPointer<FakeScreenGrab> grab;
    // The requests to the portal; the last one is answered by answerPortal.
    QList<QPointer<QWidget>> portalRequests;
    PortalAnswered portalAnswered;
    int portalCancels = 0;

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
    std::optional<QString> openImageFileName(QWidget *, const QString &proposed) override
    {
        fileDialogs << QStringLiteral("image:") + proposed;
        return fileAnswer();
    }
    QString clipboardText() override
    {
        ++clipboardReads;
        return clipboard;
    }
    QByteArray clipboardImage() override { return clipboardImageData; }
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
    void cancelPortalColor() override
    {
        if (portalAnswered)
            ++portalCancels;
        portalAnswered = nullptr;
    }
    // The portal answers the last request; false when none waits.
    bool answerPortal(
        PortalAnswer::Outcome outcome, huedora::TColor color = 0, unsigned version = 0)
    {
        if (!portalAnswered)
            return false;
        const PortalAnswered answered = std::move(portalAnswered);
        portalAnswered = nullptr;
        answered({outcome, color, version});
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
