/*
 * Holds the hot-spot colour scheme and the dialog that edits one hot spot's name and colour. A
 * static table keyed by colour id gives each colour a translatable name and four paint colours,
 * read through GetColorName and GetColors. The dialog works on its own copy of the element, shows
 * the element's channel name, and fills the colour box with ids 0 to 6 as item data. On OK it
 * writes name and colour into the copy, stores it, and closes only when the store succeeds.
 */
#include "map_point_edit.h"
#include "ui_map_point_edit.h"

#include "common/custom_edit.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "service_manager.h"

#include <QListView>

namespace {

struct MapColourRow
{
    const char* name;
    QColor pen;
    QColor brush;
    QColor penSelected;
    QColor brushSelected;
};

// Ids outside 0 to 6 fall back to row 0, so GetColors(9, ...) paints as Green instead of reading
// past the table.
const MapColourRow& mapColourRow(int colour)
{
    static const MapColourRow rows[] = {
        {QT_TRANSLATE_NOOP("MapPointEdit", "Green"), {115, 203, 72, 255}, {114, 193, 75, 102},
         {69, 152, 29, 255}, {94, 188, 47, 255}},
        {QT_TRANSLATE_NOOP("MapPointEdit", "White"), {255, 255, 255, 255}, {255, 255, 255, 178},
         {255, 255, 255, 255}, {255, 255, 255, 255}},
        {QT_TRANSLATE_NOOP("MapPointEdit", "Red"), {230, 0, 0, 255}, {241, 142, 137, 127},
         {234, 61, 61, 255}, {235, 108, 101, 255}},
        {QT_TRANSLATE_NOOP("MapPointEdit", "Yellow"), {242, 211, 5, 255}, {231, 202, 5, 127},
         {216, 190, 20, 255}, {238, 210, 23, 255}},
        {QT_TRANSLATE_NOOP("MapPointEdit", "Blue"), {103, 178, 255, 255}, {61, 139, 220, 166},
         {68, 125, 249, 255}, {120, 186, 255, 255}},
        {QT_TRANSLATE_NOOP("MapPointEdit", "Gray"), {153, 153, 153, 255}, {96, 100, 104, 127},
         {101, 101, 101, 255}, {154, 154, 154, 255}},
        {QT_TRANSLATE_NOOP("MapPointEdit", "Black"), {94, 94, 94, 255}, {57, 56, 56, 127},
         {51, 51, 51, 255}, {77, 77, 77, 255}},
    };
    return rows[colour >= 0 && colour < 7 ? colour : 0];
}

} // namespace

QString MapPointEdit::GetColorName(int colour)
{
    // The names are marked with the MapPointEdit context, the same one tr uses in this class, so
    // this lookup finds their translations.
    return tr(mapColourRow(colour).name);
}

void MapPointEdit::GetColors(int colour, QColor& pen, QColor& brush, QColor& penSelected,
                             QColor& brushSelected)
{
    const MapColourRow& row = mapColourRow(colour);
    pen = row.pen;
    brush = row.brush;
    penSelected = row.penSelected;
    brushSelected = row.brushSelected;
}

MapPointEdit::MapPointEdit(const CEmapPointBean& element, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::MapPointEdit)
    , m_element(element)
{
    ui->setupUi(this);
    ui->oNameEdit->SetEditType(CustomEdit::Text, 64, 1);
    // After the form connected the slots by the old name.
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    SetTitle(tr("Hot Spot Info"));
    ui->cbxColor->setView(new QListView(ui->cbxColor));
    CChannelBean channel;
    // The channel field is filled only when the lookup returns 0; otherwise it keeps what the form
    // set.
    if (CServiceManager::GetInstance()->GetChnInfo(m_element.targetId, channel) == 0)
        ui->oChnEdit->setText(QString::fromStdString(channel.name));
    ui->oNameEdit->setText(QString::fromStdString(m_element.name));
    for (int id = 0; id < 7; ++id)
        ui->cbxColor->addItem(QIcon(), GetColorName(id), id);
    // A colour outside 0 to 6 is not found, which leaves the box with no selection; OK then reads
    // invalid item data, and its toInt gives 0.
    ui->cbxColor->setCurrentIndex(ui->cbxColor->findData(m_element.colour));
}

MapPointEdit::~MapPointEdit()
{
    delete ui;
}

void MapPointEdit::on_btnOK_clicked()
{
    const QString name = ui->oNameEdit->text();
    if (name.isEmpty()) {
        PopInfo::Show(0, tr("Please enter the hot spot name."));
        return;
    }
    // The copy is changed before the store, so after a failed store it already holds the edited
    // values while the dialog stays open for another try.
    m_element.name = name.toStdString();
    m_element.colour = ui->cbxColor->currentData().toInt();
    if (const int rc = CServiceManager::GetInstance()->EmapModifyElement(m_element)) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    accept();
}

void MapPointEdit::on_btnCancel_clicked()
{
    reject();
}
