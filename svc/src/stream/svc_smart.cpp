// The smart (motion) search area of a window handle and the pointer on its picture.
#include "service_manager.h"

#include "core/op_args.h"
#include "stream/stream_engine.h"
#include "core/svc_core.h"

#include <QRect>

using namespace omnilo::svc;

namespace {

// Both cell helpers read exactly this many ints from the caller's pointer.
constexpr int kSmartCellCount = kSmartGridRows * kSmartGridColumns;

// The cells as the call log shows them: one digit a cell, 1 marked.
std::string smartCellDigits(const int* cells)
{
    // The string is prefilled with '0', and then every cell is written as '1' or '0'.
    std::string digits(kSmartCellCount, '0');
    for (int i = 0; i < kSmartCellCount; ++i)
        digits[size_t(i)] = cells[i] ? '1' : '0';
    return digits;
}

QByteArray smartCellBytes(const int* cells)
{
    // Any nonzero cell becomes byte 1, giving one byte per cell for setSmartArea.
    QByteArray bytes(kSmartCellCount, '\0');
    for (int i = 0; i < kSmartCellCount; ++i)
        bytes[i] = cells[i] ? 1 : 0;
    return bytes;
}

std::string smartRectText(const QRect& r)
{
    // QRect's right and bottom are inclusive, so QRect(10,20,100,50) is written as "10 20 109 69".
    return std::to_string(r.left()) + ' ' + std::to_string(r.top()) + ' ' +
           std::to_string(r.right()) + ' ' + std::to_string(r.bottom());
}

} // namespace

int CServiceManager::AvSetSmartAreaStatus(N_HWND handle, int on)
{
    SVC_ENTER("AvSetSmartAreaStatus", handle, on);
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    // Any nonzero value turns the smart area on.
    m_core->streams().setSmartStatus(handle, on != 0);
    return 0;
}

int CServiceManager::AvSetSmartPaneStatus(N_HWND handle, const int (&cells)[kSmartCellCount])
{
    // Apart from passing the cells to SVC_ENTER, only the handle is checked.
    SVC_ENTER("AvSetSmartPaneStatus", handle, smartCellDigits(cells));
    return handle ? 0 : SVC_ERR_INVALID_PARAM;
}

int CServiceManager::AvSetSmartArea(N_HWND handle, int drawMode, int* cells)
{
    // Null cells are passed to SVC_ENTER as an empty string, and the call then fails with
    // INVALID_PARAM.
    SVC_ENTER("AvSetSmartArea", handle, drawMode, cells ? smartCellDigits(cells) : std::string());
    if (!handle || !cells)
        return SVC_ERR_INVALID_PARAM;
    // drawMode is reduced to a bool, so any nonzero mode counts as drawing.
    m_core->streams().setSmartArea(handle, drawMode != 0, smartCellBytes(cells));
    return 0;
}

int CServiceManager::AvCirSmartPaneCoord(N_HWND handle, const QRect& rect)
{
    SVC_ENTER("AvCirSmartPaneCoord", handle, smartRectText(rect));
    return handle ? 0 : SVC_ERR_INVALID_PARAM;
}

int CServiceManager::AvSetDrawWndSize(N_HWND handle, const QRect& rect, QRect& unused)
{
    // The output rectangle is never written, so it keeps whatever the caller passed in.
    Q_UNUSED(unused)
    SVC_ENTER("AvSetDrawWndSize", handle, smartRectText(rect));
    return handle ? 0 : SVC_ERR_INVALID_PARAM;
}

