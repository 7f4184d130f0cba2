#pragma once

#include "core/color.h"

#include <QWidget>

#include <array>
#include <memory>

class QLabel;
class QTimer;

namespace Ui {
class TFormSplash;
}

namespace huedora {

// The first window: shown at once while the rest of the program is built,
// its version number cycling through colours. Closing it ends the program.
class TFormSplash : public QWidget {
    Q_OBJECT

public:
    explicit TFormSplash(QWidget *parent = nullptr);
    ~TFormSplash() override;

    // Shows the window and returns once it has painted, so that nothing
    // built after it delays the first picture the user sees.
    void showPainted();

    // Whether it was clicked or a key pressed on it before the main window
    // took over watching it (while the program was still being built).
    bool handOverAsked() const { return m_handOverAsked; }

    // The animation's colour accumulator: the window's own colour, which
    // Panel1 covers; only the version number shows it.
    huedora::TColor color() const { return Color; }

    void FormCreate();
    void TmrColorTimer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::unique_ptr<Ui::TFormSplash> m_ui;
    QTimer *TmrColor = nullptr;
    huedora::TColor Color = 0;
    bool m_painted = false;
    bool m_lettersPlaced = false;
    bool m_handOverAsked = false;

    // The seven letters of the name, left to right.
    std::array<QLabel *, 7> letterLabels() const;
    void placeLetters();
};

} // namespace huedora
