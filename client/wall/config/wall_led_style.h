#pragma once

#include "wall_records.h"

#include <QRect>
#include <QString>

#include <string>

// How an LED text window looks on the canvas and in its dialog: texts and numbers only.
namespace WallLedStyle {

// "#rrggbb", lower case.
QString colorText(int rgb);
// 255 for an opaque window down to 0 at 100 %.
int alpha(int transparency);
// The colour button of the LED dialog painted in a colour text.
QString colorButtonStyle(const QString& color);
QString labelStyle(int fontColor, int backColor, int transparency);
// The grey dashed look of a disabled LED.
QString disabledLabelStyle();
Qt::Alignment alignment(int horizontal, int vertical);
// The family of a font value; empty for a value of no font.
QString fontFamily(int font);
// The size whose display height the canvas is asked for: "Auto" stands for its computed size.
LED_FONT_SIZE_E requestedSize(const CVideoWallFontInfo& font);
// Absolute letter spacing in pixels: spacing 1 adds none.
double letterSpacing(int spacing, double pixelSize);
// The label's style sheet with one font-size rule of px, in place of an earlier one.
QString withFontSizeRule(const QString& styleSheet, int px);
QString coordText(const QRect& pixels);
// Stored lines are separated by carriage returns, shown ones by line feeds.
QString displayText(const std::string& stored);
std::string storedText(const QString& shown);

} // namespace WallLedStyle
