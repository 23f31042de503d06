#include "map_point_edit.h"

namespace {

struct MapColourRow
{
    const char* name;
    QColor pen;
    QColor brush;
    QColor penSelected;
    QColor brushSelected;
};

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
