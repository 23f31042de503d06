#pragma once

#include "record_records.h"

#include <QDate>
#include <QMap>
#include <QString>

#include <array>

// What a wall pane sends and shows, apart from its widgets: the stream of a live start, the
// title with a result, the decoding information's texts, where a wall playback starts and
// the wall's playback speeds.

// The stream a live start sends: 255 chosen for the window's layout, then clamped to the
// channel's streams (the last one; 0 when it reports none).
int WallLiveStream(int layout, int stream, int streamCount);

// The title alone for result 0, else the title, ":" and the result's text as part of a
// sentence.
QString WallPaneTitle(const QString& title, int result);

// Texts of the decoding information; empty where the decoder gave no value (-1).
QString WallTaskIdText(int taskId);
QString WallResolutionText(int width, int height);
QString WallPacketLossText(float rate);
QString WallStreamStatusText(int status);

// Where a wall playback of the source starts for the time t on the day: t inside a
// recording, else the start of the next one; false when none is left that day.
bool WallFindPlayStart(const QMap<RECORD_SRC_E, RECORD_LIST>& records,
                       RECORD_SRC_E source,
                       N_TIME_T t,
                       const QDate& day,
                       N_TIME_T& start);

// The twelve speeds of the wall's playback slider, by position.
struct WallSpeed
{
    int position;
    int code; // PLAYBACK_SPEED_E
};
constexpr int kWallSpeedCount = 12;
constexpr int kWallNormalSpeedPosition = 7;
const std::array<WallSpeed, kWallSpeedCount>& WallSpeedTable();
// The position of a speed code, -1 for a code not in the table.
int WallSpeedPosition(int code);
// The speed code of a position, normal speed outside the table.
int WallSpeedCode(int position);
// The slider label of a position: "1x" for position 7.
QString WallSpeedLabel(int position);
