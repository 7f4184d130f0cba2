#include "ContrastWindow.h"

#include "Colr_frm.h"
#include "Guard.h"
#include "WidgetColors.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>

#include <algorithm>

namespace huedora {

// A colour as a small framed square; repainted only when it changes.
class ContrastWindow::Swatch final : public QWidget {
public:
    explicit Swatch(QWidget *parent) : QWidget(parent) { setFixedSize(22, 22); }
    void setColour(TColor colour, const QString &property)
    {
        if (colour == shown)
            return;
        shown = colour;
        name = property;
        // A screen reader hears what the balloon says.
        setAccessibleName(caption());
        update();
    }
    QString caption() const
    {
        return name + QStringLiteral(" #") + QString::fromStdString(ValueText(shown));
    }

protected:
    // The balloon names the colour; made when asked for, not on every change.
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::ToolTip) {
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), caption(), this);
            return true;
        }
        return QWidget::event(event);
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect().adjusted(1, 1, -1, -1), ToQColor(shown));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    TColor shown = -1;
    QString name;
};

namespace {

QString propName(SchemeProp prop)
{
    switch (prop) {
    case SchemeProp::BGColor:
        return QStringLiteral("BGColor");
    case SchemeProp::Text:
        return QStringLiteral("Text");
    case SchemeProp::Link:
        return QStringLiteral("Link");
    case SchemeProp::VLink:
        break;
    }
    return QStringLiteral("VLink");
}

bool againstBackground(ContrastRow row)
{
    return RowReference(row) == SchemeProp::BGColor;
}

QString rowTitle(ContrastRow row)
{
    return propName(RowForeground(row)) +
        (againstBackground(row) ? QStringLiteral(" on ") : QStringLiteral(" against ")) +
        propName(RowReference(row));
}

QString passOrFail(bool passes)
{
    return passes ? QStringLiteral("pass") : QStringLiteral("fail");
}

QString verdictText(const RowCheck &check)
{
    if (againstBackground(check.row)) {
        return QStringLiteral("AA %1, AAA %2, AA large text %3")
            .arg(passOrFail(check.aa), passOrFail(check.aaa), passOrFail(check.aaLarge));
    }
    return QStringLiteral("told from text %1").arg(passOrFail(check.passes));
}

int widestVerdict(ContrastRow row, const QFontMetrics &metrics)
{
    int widest = 0;
    RowCheck check {};
    check.row = row;
    for (const bool aa : {false, true}) {
        for (const bool aaa : {false, true}) {
            for (const bool aaLarge : {false, true}) {
                check.aa = aa;
                check.aaa = aaa;
                check.aaLarge = aaLarge;
                check.passes = aa;
                widest = std::max(widest, metrics.horizontalAdvance(verdictText(check)));
            }
        }
    }
    return widest;
}

} // namespace

ContrastWindow::ContrastWindow(TColor_Scan *editorWindow)
    : QWidget(editorWindow, Qt::Window), editor(editorWindow)
{
    setObjectName(QStringLiteral("ContrastWindow"));
    setWindowTitle(QStringLiteral("Contrast"));
    auto *grid = new QGridLayout(this);
    grid->setHorizontalSpacing(8);
    for (const ContrastRow row : ContrastRows) {
        const int r = int(row);
        Row &widgets = rows[std::size_t(r)];
        widgets.foreground = new Swatch(this);
        widgets.other = new Swatch(this);
        auto *title = new QLabel(rowTitle(row), this);
        widgets.ratio = new QLabel(this);
        widgets.ratio->setObjectName(QStringLiteral("Ratio%1").arg(r));
        widgets.ratio->setMinimumWidth(
            widgets.ratio->fontMetrics().horizontalAdvance("21.00:1") + 4);
        widgets.ratio->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        widgets.verdict = new QLabel(this);
        widgets.verdict->setObjectName(QStringLiteral("Verdict%1").arg(r));
        // Room for the row's widest verdict, so that the window keeps one
        // width and the Fix buttons stay where they are.
        widgets.verdict->setMinimumWidth(widestVerdict(row, widgets.verdict->fontMetrics()));
        widgets.fix = new QPushButton(QStringLiteral("Fix"), this);
        widgets.fix->setObjectName(QStringLiteral("Fix%1").arg(r));
        widgets.fix->setAccessibleName(QStringLiteral("Fix ") + rowTitle(row));
        widgets.fix->setToolTip(QStringLiteral("Change %1 to the nearest colour that passes.")
                                    .arg(propName(RowForeground(row))));
        // A passing row keeps the button's place, so nothing jumps.
        QSizePolicy keep = widgets.fix->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        widgets.fix->setSizePolicy(keep);
        ConnectGuarded(widgets.fix, &QPushButton::clicked, this, [this, row] { fix(row); });
        grid->addWidget(widgets.foreground, r, 0);
        grid->addWidget(widgets.other, r, 1);
        grid->addWidget(title, r, 2);
        grid->addWidget(widgets.ratio, r, 3);
        grid->addWidget(widgets.verdict, r, 4);
        grid->addWidget(widgets.fix, r, 5);
    }
    note = new QLabel(this);
    note->setObjectName(QStringLiteral("ContrastNote"));
    note->setWordWrap(true);
    // Room for the longest note, so the window need not grow for it.
    note->setMinimumHeight(2 * note->fontMetrics().lineSpacing());
    grid->addWidget(note, int(rows.size()), 0, 1, 6);
    ConnectGuarded(editor, &TColor_Scan::schemeChanged, this, [this] {
        if (isVisible())
            refresh();
    });
    refresh();
    // One size whatever the verdicts say, and nothing to stretch: a fixed
    // frame like the main window's, which lets it be placed beside that one
    // before the desktop has framed it.
    adjustSize();
    setFixedSize(size());
}

void ContrastWindow::refresh()
{
    note->clear();
    for (const RowCheck &check : CheckScheme(editor->schemeColours())) {
        Row &widgets = rows[std::size_t(check.row)];
        // A drag changes one colour: rows without it stay as they are.
        if (widgets.shown == std::pair(check.foreground, check.other))
            continue;
        widgets.shown = {check.foreground, check.other};
        widgets.foreground->setColour(check.foreground, propName(RowForeground(check.row)));
        widgets.other->setColour(check.other, propName(RowReference(check.row)));
        widgets.ratio->setText(
            QString::fromStdString(RatioText(check.ratio)) + QStringLiteral(":1"));
        widgets.verdict->setText(verdictText(check));
        widgets.fix->setVisible(!check.passes);
    }
}

void ContrastWindow::fix(ContrastRow row)
{
    const std::optional<Fix> fixed = FixRow(row, editor->schemeColours());
    if (!fixed)
        return;
    const SchemeProp prop = RowForeground(row);
    editor->setSchemeColour(prop, fixed->color);
    // Where no lightness meets both of a link's targets, the row's own won:
    // say so, until the scheme changes again.
    if (fixed->otherTargetDropped) {
        const bool onBackground = RowReference(row) == SchemeProp::BGColor;
        note->setText(QStringLiteral("No lightness of this %1 meets both 4.5:1 on BGColor and 3:1 "
                                     "against Text; it now meets %2.")
                          .arg(propName(prop),
                              onBackground ? QStringLiteral("4.5:1 on BGColor")
                                           : QStringLiteral("3:1 against Text")));
    }
}

void ContrastWindow::showEvent(QShowEvent *event)
{
    Guarded(this, [this] { refresh(); });
    QWidget::showEvent(event);
}

} // namespace huedora
