/*
 * Maps a device status code to display text and colour: codes 0, 2014 and 5095 read as online
 * variants, and any other code reads as offline with the error text looked up for that code.
 */
#include "common/dev_status_text.h"

#include "common/txt_err_code.h"

#include "svc_types.h"

QString DevStatusText::Text(int status)
{
    switch (status) {
    case 0: return tr("Online");
    case 2014: return tr("Online(server mode)");
    case 5095: return tr("Online(bind alarm fail)");
    default: return tr("Offline(%1)").arg(TxtErrCode::GetInstance()->GetErrTextNoStop(status));
    }
}

QColor DevStatusText::Color(int status)
{
    return IsOnlineState(status) ? QColor(0xff, 0xff, 0xff) : QColor(0x93, 0x9f, 0xb1);
}
