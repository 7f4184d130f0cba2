#pragma once

#include "editor/main/Colr_frm.h"
#include "editor/main/CustomColorFiles.h"
#include "editor/main/PreviewTile.h"
#include "editor/scheme/SchemeEditor.h"
#include "tests/FakeDesktop.h"
#include "widgets/WidgetColors.h"

#include <QtTest>
#include <QtWidgets>

// A main window on a fake desktop, and what a test reads off its controls.
struct Editor {
    // Each window reads and writes its settings in a folder of its own.
    QTemporaryDir config;
    FakeDesktop *desktop;
    std::unique_ptr<huedora::TColor_Scan> window;

    // Settings file lines written before the window is created.
    explicit Editor(const QByteArray &settings = QByteArray(),
        const huedora::Words &words = huedora::EnglishWords)
    {
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        if (!settings.isEmpty()) {
            QFile file(settingsPath());
            if (!file.open(QIODevice::WriteOnly) || file.write(settings) != settings.size())
                qFatal("cannot write the settings fixture");
        }
        auto fake = std::make_unique<FakeDesktop>();
        desktop = fake.get();
        window = std::make_unique<huedora::TColor_Scan>(std::move(fake), words);
    }

    // The window's parts, as the window's controls reach them.
    huedora::SchemeEditor *editor() const { return get<huedora::SchemeEditor>("SchemeEditor"); }
    const huedora::SchemeModel &model() const { return editor()->model(); }
    QStringList customColors() const
    {
        return get<huedora::CustomColorFiles>("CustomColorFiles")->colors();
    }

    QString settingsPath() const { return config.filePath(QStringLiteral("Huedora.ini")); }
    QByteArray settingsFile() const
    {
        QFile file(settingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    template<class T = QWidget>
    T *get(const char *name) const
    {
        T *child = window->findChild<T *>(QString::fromLatin1(name));
        if (!child)
            qFatal("no control %s", name);
        return child;
    }
    QString text(const char *name) const
    {
        if (auto *label = window->findChild<QLabel *>(QString::fromLatin1(name)))
            return label->text();
        return get<QLineEdit>(name)->text();
    }
    // The colours a control shows: the preview's own, others' palette.
    huedora::TColor fontColor(const char *name) const
    {
        if (auto *sample = qobject_cast<huedora::SampleLine *>(get(name)))
            return sample->textColor();
        return huedora::WidgetColor(get(name), QPalette::WindowText);
    }
    huedora::TColor background(const char *name) const
    {
        if (auto *tile = qobject_cast<huedora::PreviewTile *>(get(name)))
            return tile->background();
        if (auto *sample = qobject_cast<huedora::SampleLine *>(get(name)))
            return sample->background();
        return huedora::WidgetColor(get(name), QPalette::Window);
    }
    // What the boxes and sliders show, in one comparable line.
    QString sliders() const
    {
        QStringList parts;
        for (const char *channel : {"Red", "Green", "Blue"}) {
            const QByteArray c(channel);
            parts << text(("Edit" + c + "Hex").constData()) + '/' +
                    text(("Edit" + c + "Dec").constData()) + '/' +
                    QString::number(get<QScrollBar>(("Scroll" + c).constData())->value());
        }
        return parts.join(' ');
    }
    QString valueStrip() const
    {
        return QStringList {
            text("LblBGSum"), text("LblTextSum"), text("LblLinkSum"), text("LblVlinkSum")}
            .join(' ');
    }
    // Puts a text on the fake clipboard and pastes it, as Edit > Paste
    // Scheme does, so that errors reach the fake error box.
    void paste(const QString &text) const
    {
        desktop->clipboard = text;
        window->findChild<QAction *>("PasteScheme1")->trigger();
    }
    void click(const char *radio) const { get<QRadioButton>(radio)->click(); }
    // A user move of a slider, as the platform reports it.
    void scroll(const char *slider, int position) const
    {
        get<QScrollBar>(slider)->setValue(position);
    }
};
