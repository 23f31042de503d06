#pragma once

#include "svc_types.h"

#include <list>
#include <string>

class QDate;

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
    // A password enciphered for keeping in a settings file (AES-256-GCM, marked); Decrypt
    // gives a text without a mark back unchanged, reads the earlier "OMX1:" form, and gives
    // an empty text for one that does not decipher. Encrypt fails only without a key.
    static int ClearTextEncrypt(const std::string& clear, std::string& out);
    static int ClearTextDecrypt(const std::string& stored, std::string& out);
    // A configuration record's password as the client reads it: the store deciphers it
    // before handing the record out, so this gives its input back; 0.
    static int Decrypt(const std::string& in, std::string& out);
    // The one-way form in which a login password travels in a user record: 32 lower-case hex
    // characters; 0.
    static int Encrypt(const std::string& plain, std::string& out);
    // A permission of PERMISSION_CAPABILITY_SET at camera level 0 or device level 1 as the
    // user records store it: id x 10 + level (700 and 701 keep level 1 at both); -1 else.
    static int ConvertPermToNormal(int id, int level);
    // Non-zero for the permissions granted without a list of resources.
    static int IsMenuPermissionType(int id);
    // Dotted address as a number, first octet most significant; octets are decimal.
    static unsigned long ToULongIp(const std::string& ip);
    // "yyyy-MM-dd hh:mm:ss" in local time to seconds since the epoch; -1 when malformed.
    static N_TIME_T AscLocalTime2SysTime(const std::string& text);
    // Seconds since the epoch to "yyyy-MM-dd hh:mm:ss" in local time.
    static std::string GetLocalTimeString(N_TIME_T t);
    // The exact inverse of GetLocalTimeString; -1 for any other text.
    static N_TIME_T TimeStringToSecCount(const char* text);
    // The date's local 00:00:00 and 23:59:59, a calendar day also across a clock change.
    static void GetDayBeginEndTime(const QDate& day, int& begin, int& end);
    // The standard offset of the local zone from UTC in whole hours (east positive).
    static int GetTimeZone();
    // 1 while daylight saving time is in force in the local zone now, else 0.
    static int GetDST();
    // Local clock time of an instant as "hh:mm" and as "hh:mm:ss".
    static std::string GetLocalTimeString2(N_TIME_T t);
    static std::string GetLocalTimeString4(N_TIME_T t);
    // ---- file paths (UTF-8) ----
    // The folder of a file path, ending with a separator; empty for a bare name.
    static std::string GetFilePath(const std::string& path);
    // The file name of a path, without its folder.
    static std::string GetFileName(const std::string& path);
    // The path with the platform's own separators.
    static std::string ConvertFolderPath(const std::string& path);
    // 0 when the recording's file lies in the folder, else 5009 (kind: the recording's kind,
    // which names no other file here).
    static int GetRecordFileRealName(const std::string& folder, const std::string& fileName,
                                     int kind);
    // A duration as "hh:mm:ss"; hours past 24 stay hours ("25:00:00"), below 0 counts as 0.
    static std::string SecCountToString2(int seconds);
    // A period time "hh:mm:ss" (hours 0 to 24, "24:00:00" the end of the day) to seconds
    // since midnight; -1 when malformed.
    static int TimeStringToSecCount2(const char* text);
    // The library's clock, seconds since the epoch: the system's, unless a test pinned it.
    static N_TIME_T GetCurTime();
    // Turns a download's file name into one that is free in the download folder of the
    // recording settings, also without its ".ts" or ".mp4" suffix (a file being written); it
    // gets the suffix of the configured download format; 0.
    static int GetRecordFileChnName(std::string& fileName);
    // 1 when the file (UTF-8 path) exists, else 0.
    static int FindFileExists(std::string path);
    // Shows the file (UTF-8 path) selected in the system's file browser.
    static int SelectAssignedFile(const std::string& path);
    // The panes a pane layout shows (tagVideoLayout); 4 for ids without an arrangement.
    static int GetWndCountByViewLayout(int layout);
    // 1 when the play speed code plays forward, else 0.
    static int IsPlayForward(int speed);
    // The factor of a play speed code (0.25 to 16, negative backward); 0 for unknown codes.
    static double GetPlaybackSpeedMagnification(int speed);

    // ---- layouts and walls ----
    // The pixel size of a decoder output format (0 to 26); false for any other code, which
    // leaves width and height as they were.
    static bool GetRealPixel(int videoFmt, int& width, int& height);
    // A wall size for n screens: the fewest screens holding n, rows not above columns, the
    // squarer of two such; at least 1 × 1.
    static void GetDefaultWallLayout(int n, int& rows, int& columns);
    // The stream that "automatic" (255) plays in a pane of the layout: main while a pane is a
    // quarter of a screen or larger, else sub. Other streams stay as they are.
    static int SwitchStreamId(int layout, int stream);
    // As SwitchStreamId for a wall window: main only in a window of one pane.
    static int SwitchWallStreamId(int layout, int stream);
};
