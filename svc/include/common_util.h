#pragma once

#include "svc_types.h"

#include <list>
#include <string>

// Static helpers of the service library. Paths are UTF-8 and end with a separator.
class CCommonUtil
{
public:
    static std::string GetModulePath();
    static std::string GetDefaultDataPath();
    static std::string GetPicTempDir();
    static std::string GetLitPicTempDir();
    // Appends the names (without folder) of the picture files (jpg, jpeg, png, bmp) directly
    // in a folder, sorted by name; 8 when the folder does not exist.
    static int FindPicFilesInDir(const std::string& dir, std::list<std::string>& files);
    // A path that does not exist yet: the given one, or "name(1).ext", "name(2).ext", ...
    static std::string GenSameFileName(const std::string& path);
    // A stem that, followed by the extension (".ext" or empty), names no existing file: the
    // given one, or "stem(1)", "stem(2)", ...
    static std::string GenSameFileName(const std::string& stem, const std::string& extension);
    // Dotted address as a number, first octet most significant; octets are decimal.
    static unsigned long ToULongIp(const std::string& ip);
    // "yyyy-MM-dd hh:mm:ss" in local time to seconds since the epoch; -1 when malformed.
    static N_TIME_T AscLocalTime2SysTime(const std::string& text);
    // Seconds since the epoch to "yyyy-MM-dd hh:mm:ss" in local time.
    static std::string GetLocalTimeString(N_TIME_T t);
    // Shows the file (UTF-8 path) selected in the system's file browser.
    static int SelectAssignedFile(const std::string& path);
    // The panes a pane layout shows (tagVideoLayout); 4 for ids without an arrangement.
    static int GetWndCountByViewLayout(int layout);
    // 1 when the play speed code plays forward, else 0.
    static int IsPlayForward(int speed);
    // The factor of a play speed code (0.25 to 16, negative backward); 0 for unknown codes.
    static double GetPlaybackSpeedMagnification(int speed);
};
