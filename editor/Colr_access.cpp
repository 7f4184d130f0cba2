#include "editor/Colr_frm.h"
#include "ui_Colr_frm.h"

#include "widgets/WidgetColors.h"

namespace huedora {

namespace {

// Every new name is announced: a drag that leaves a name as it was must not
// announce it again.
void rename(QWidget *control, const QString &name)
{
    if (control->accessibleName() != name)
        control->setAccessibleName(name);
}

} // namespace

// What a screen reader hears for the scheme: each label of the value strip
// and each sample line of the preview names its property and its value, as
// "BGColor #000000". The strip gives the value text it holds (what is
// copied), a sample line the colour it shows.
void TColor_Scan::nameScheme()
{
    const struct {
        SchemeProp property;
        QLabel *title;
        QLabel *value;
        QLabel *sample;
    } rows[] = {{SchemeProp::BGColor, ui->BGLbl, ui->LblBGSum, nullptr},
        {SchemeProp::Text, ui->TextLbl, ui->LblTextSum, ui->LblText},
        {SchemeProp::Link, ui->LinkLbl, ui->LblLinkSum, ui->LblLink},
        {SchemeProp::VLink, ui->VLinkLbl, ui->LblVlinkSum, ui->LblVLink}};
    for (const auto &row : rows) {
        const std::string_view name = PropName(row.property);
        const QString property =
            QString::fromLatin1(name.data(), qsizetype(name.size())) + QStringLiteral(" #");
        rename(row.title, property + row.value->text());
        rename(row.value, property + row.value->text());
        if (row.sample) {
            rename(row.sample,
                property +
                    QString::fromStdString(
                        ValueText(WidgetColor(row.sample, QPalette::WindowText))));
        }
    }
}

} // namespace huedora
