#pragma once

#include <QList>

class QLabel;
class QWidget;

namespace huedora {

// A label whose text a screen reader is to announce when it shows or
// changes, as an alert: what a command did, said once where the focus is
// not. Its accessible name is its text.
void MarkAsAnnouncement(QLabel *label);

// Shows a label's new text and announces it; an empty text hides it.
void Announce(QLabel *label, const QString &text);

// A container whose children a screen reader meets are only these, in this
// order: the others (a caption that repeats what its value's name says)
// are left out of the tree.
void ExposeOnly(QWidget *container, const QList<QWidget *> &children);

} // namespace huedora
