#pragma once

#include "widgets/Desktop.h"

#include <QString>
#include <QStringList>

#include <deque>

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
    int clipboardWrites = 0;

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
    QString clipboardText() override { return clipboard; }
    void setClipboardText(const QString &text) override
    {
        clipboard = text;
        ++clipboardWrites;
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
