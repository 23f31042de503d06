/*
 * Chooses between two style sheets, each giving the button's normal, hover and pressed images with
 * no border. It sets the chosen one on the button, replacing whatever sheet it had.
 */
#include "devices/search_divider.h"

#include <QPushButton>

namespace {
const char kDividerDownStyle[] =
    "QPushButton{background-image: url(:/pic/widget/divider_down_normal.png);border:0px;}"
    "QPushButton:hover{background-image: url(:/pic/widget/divider_down_active.png);}"
    "QPushButton:pressed{background-image: url(:/pic/widget/divider_down_pressed.png);}";
const char kDividerUpStyle[] =
    "QPushButton{background-image: url(:/pic/widget/divider_up_normal.png);border:0px;}"
    "QPushButton:hover{background-image: url(:/pic/widget/divider_up_active.png);}"
    "QPushButton:pressed{background-image: url(:/pic/widget/divider_up_pressed.png);}";
} // namespace

void SearchDivider::Apply(QPushButton* button, bool tableShown)
{
    button->setStyleSheet(QLatin1String(tableShown ? kDividerDownStyle : kDividerUpStyle));
}
