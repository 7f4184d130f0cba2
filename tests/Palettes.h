#pragma once

#include <QColor>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <iterator>
#include <memory>

// A dark colour scheme as desktops ship it (qt6ct's "darker"), in the order
// of QPalette's colour roles.
inline QPalette darkPalette()
{
    const char *const roles[] = {"#ffffff", "#424245", "#979797", "#5e5c5b", "#302f2e", "#4a4947",
        "#ffffff", "#ffffff", "#ffffff", "#3d3d3d", "#222020", "#e7e4e0", "#12608a", "#f9f9f9",
        "#0986d3", "#a70b06", "#5c5b5a", "#ffffff", "#3f3f36", "#ffffff", "#80ffffff"};
    QPalette palette;
    for (int role = 0; role < int(std::size(roles)); ++role) {
        if (role != QPalette::NoRole)
            palette.setColor(QPalette::ColorRole(role), QColor(QString::fromLatin1(roles[role])));
    }
    return palette;
}

// Fusion's own light palette.
inline QPalette lightPalette()
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}
