/*
 * Turns numeric result codes into translated sentences for the operator. The single instance is
 * built on first use by GetInstance, whose Fill translates the table under the current translator
 * into m_texts. GetErrText looks a code up and falls back to a generic "unknown" sentence;
 * GetErrTextNoStop reshapes that sentence so it can be embedded mid-sentence. GetBatchResultText
 * summarises a batch of results by counting zero as success. DelInstance drops the instance, so
 * the next GetInstance translates again.
 */
#include "common/txt_err_code.h"

#include "common/text_table.h"

#include "batch_records.h"

namespace {

// Codes without an entry fall under "Unknown error(%1).".
const TextEntry kErrTexts[] = {
    {1, QT_TRANSLATE_NOOP("TxtErrCode", "Failed.")},
    {2, QT_TRANSLATE_NOOP("TxtErrCode", "Invalid parameter.")},
    {3, QT_TRANSLATE_NOOP("TxtErrCode", "System failed.")},
    {4, QT_TRANSLATE_NOOP("TxtErrCode", "Function not supported.")},
    {5, QT_TRANSLATE_NOOP("TxtErrCode", "Insufficient memory.")},
    {6, QT_TRANSLATE_NOOP("TxtErrCode", "I/O failed.")},
    {7, QT_TRANSLATE_NOOP("TxtErrCode", "The name already exists.")},
    {8, QT_TRANSLATE_NOOP("TxtErrCode", "Object not found.")},
    {9, QT_TRANSLATE_NOOP("TxtErrCode", "Timeout.")},
    {10, QT_TRANSLATE_NOOP("TxtErrCode", "Not match.")},
    {11, QT_TRANSLATE_NOOP("TxtErrCode", "The task is being processed.")},
    {12, QT_TRANSLATE_NOOP("TxtErrCode", "Each process allows only one user to log in.")},
    {13, QT_TRANSLATE_NOOP("TxtErrCode", "Server busy.")},
    {14, QT_TRANSLATE_NOOP("TxtErrCode", "Range exceeded.")},
    {15,
     QT_TRANSLATE_NOOP("TxtErrCode",
                       "Storage in MJPEG and JPEG format is not supported. Please check the video "
                       "compression format.")},
    {16, QT_TRANSLATE_NOOP("TxtErrCode", "No more channels are allowed.")},
    {17, QT_TRANSLATE_NOOP("TxtErrCode", "Please select one video channel.")},
    {18, QT_TRANSLATE_NOOP("TxtErrCode", "No more decoding channels are allowed.")},
    {19, QT_TRANSLATE_NOOP("TxtErrCode", "No more devices are allowed.")},
    {1000, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to connect to database.")},
    {1001, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to operate database.")},
    {1002, QT_TRANSLATE_NOOP("TxtErrCode", "Auto submitting mode.")},
    {1003, QT_TRANSLATE_NOOP("TxtErrCode", "Database operation exception.")},
    {2000, QT_TRANSLATE_NOOP("TxtErrCode", "SDK initialization failed.")},
    {2001, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to call SOAP.")},
    {2003, QT_TRANSLATE_NOOP("TxtErrCode", "Invalid device capability format.")},
    {2004, QT_TRANSLATE_NOOP("TxtErrCode", "Connecting...")},
    {2005, QT_TRANSLATE_NOOP("TxtErrCode", "Disconnected.")},
    {2007, QT_TRANSLATE_NOOP("TxtErrCode", "Invalid device serial code.")},
    {2008, QT_TRANSLATE_NOOP("TxtErrCode", "Device serial code expired.")},
    {2009, QT_TRANSLATE_NOOP("TxtErrCode", "Incorrect device password.")},
    {2010, QT_TRANSLATE_NOOP("TxtErrCode", "Device IP conflict.")},
    {2013, QT_TRANSLATE_NOOP("TxtErrCode", "Configuration not modified.")},
    {2014, QT_TRANSLATE_NOOP("TxtErrCode", "Server mode.")},
    {2015, QT_TRANSLATE_NOOP("TxtErrCode", "The content of the protocol is invalid.")},
    {2016, QT_TRANSLATE_NOOP("TxtErrCode", "The preset does not exist.")},
    {2019, QT_TRANSLATE_NOOP("TxtErrCode", "The camera does not exist.")},
    {2020, QT_TRANSLATE_NOOP("TxtErrCode", "Camera offline.")},
    {2021,
     QT_TRANSLATE_NOOP("TxtErrCode",
                       "The camera is not a PTZ camera and you cannot add a preset.")},
    {2022, QT_TRANSLATE_NOOP("TxtErrCode", "Bandwidth not enough.")},
    {2023, QT_TRANSLATE_NOOP("TxtErrCode", "The user is offline.")},
    {2025, QT_TRANSLATE_NOOP("TxtErrCode", "Encoding capability not supported.")},
    {2026, QT_TRANSLATE_NOOP("TxtErrCode", "You do not have device or operate permission.")},
    {2027, QT_TRANSLATE_NOOP("TxtErrCode", "The view name already exists.")},
    {2028, QT_TRANSLATE_NOOP("TxtErrCode", "The emap name already exists.")},
    {2029, QT_TRANSLATE_NOOP("TxtErrCode", "The hot spot name already exists.")},
    {2030, QT_TRANSLATE_NOOP("TxtErrCode", "The hot zone name already exists.")},
    {2031, QT_TRANSLATE_NOOP("TxtErrCode", "The device name already exists.")},
    {2032, QT_TRANSLATE_NOOP("TxtErrCode", "The IP address already exists.")},
    {2033, QT_TRANSLATE_NOOP("TxtErrCode", "The name already exists.")},
    {2034, QT_TRANSLATE_NOOP("TxtErrCode", "The device has been deleted.")},
    {2035, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to connect to server.")},
    {2036, QT_TRANSLATE_NOOP("TxtErrCode", "The device name has already been registered.")},
    {2037, QT_TRANSLATE_NOOP("TxtErrCode", "The register code does not exist.")},
    {2038, QT_TRANSLATE_NOOP("TxtErrCode", "The device has already been registered.")},
    {2039, QT_TRANSLATE_NOOP("TxtErrCode", "The device has not been registered.")},
    {2040,
     QT_TRANSLATE_NOOP("TxtErrCode",
                       "Failed to connect to the SMTP server. Please check server settings.")},
    {2041,
     QT_TRANSLATE_NOOP(
         "TxtErrCode",
         "Failed to authenticate on the SMTP server. Please check the username or password.")},
    {2042,
     QT_TRANSLATE_NOOP("TxtErrCode",
                       "Failed to send the email. Please check the recipient's address.")},
    {2043, QT_TRANSLATE_NOOP("TxtErrCode", "The decoding channel is already in use.")},
    {2044, QT_TRANSLATE_NOOP("TxtErrCode", "Channel occupied.")},
    {2045, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to set layout.")},
    {2049, QT_TRANSLATE_NOOP("TxtErrCode", "Channel is not bound.")},
    {2050, QT_TRANSLATE_NOOP("TxtErrCode", "Cascade splice not supported.")},
    {2051, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to set splice.")},
    {2052, QT_TRANSLATE_NOOP("TxtErrCode", "Cannot share with yourself.")},
    {2053, QT_TRANSLATE_NOOP("TxtErrCode", "Invalid keyboard number for the camera.")},
    {2054, QT_TRANSLATE_NOOP("TxtErrCode", "Invalid keyboard number for the decoder.")},
    {2055, QT_TRANSLATE_NOOP("TxtErrCode", "Invalid keyboard number for the window.")},
    {2056, QT_TRANSLATE_NOOP("TxtErrCode", "Invalid window number. ")},
    {2057, QT_TRANSLATE_NOOP("TxtErrCode", "No match found.")},
    {2059, QT_TRANSLATE_NOOP("TxtErrCode", "Decoding device offline.")},
    {2060, QT_TRANSLATE_NOOP("TxtErrCode", "Video lost.")},
    {2061, QT_TRANSLATE_NOOP("TxtErrCode", "User has been locked.")},
    {2062, QT_TRANSLATE_NOOP("TxtErrCode", "Not within valid period.")},
    {2063,
     QT_TRANSLATE_NOOP(
         "TxtErrCode",
         "Login failed. Please change the password into a strong one locally and try again.")},
    {2064,
     QT_TRANSLATE_NOOP(
         "TxtErrCode",
         "Login failed. Please contact admin to set a strong password and then try again.")},
    {2065,
     QT_TRANSLATE_NOOP("TxtErrCode", "Your IP address is on the blacklist. Please contact admin.")},
    {2068, QT_TRANSLATE_NOOP("TxtErrCode", "The number of images reached the upper limit.")},
    {2069, QT_TRANSLATE_NOOP("TxtErrCode", "The root map already exists.")},
    {2070, QT_TRANSLATE_NOOP("TxtErrCode", "Register code already exists.")},
    {2071, QT_TRANSLATE_NOOP("TxtErrCode", "The channel has already been bound.")},
    {2073, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to export.")},
    {2074, QT_TRANSLATE_NOOP("TxtErrCode", "The cache queue is full.")},
    {2075, QT_TRANSLATE_NOOP("TxtErrCode", "Recording saved.")},
    {2076, QT_TRANSLATE_NOOP("TxtErrCode", "Recording already opened.")},
    {2077, QT_TRANSLATE_NOOP("TxtErrCode", "The snapshot format is not supported.")},
    {2078, QT_TRANSLATE_NOOP("TxtErrCode", "Not enough disk space.")},
    {2079, QT_TRANSLATE_NOOP("TxtErrCode", "Single snapshot failed.")},
    {2080, QT_TRANSLATE_NOOP("TxtErrCode", "Playback ended abnormally.")},
    {2081, QT_TRANSLATE_NOOP("TxtErrCode", "Playback ended.")},
    {2082, QT_TRANSLATE_NOOP("TxtErrCode", "No more playback/download allowed.")},
    {2083, QT_TRANSLATE_NOOP("TxtErrCode", "The device does not support smart playback.")},
    {2084, QT_TRANSLATE_NOOP("TxtErrCode", "The person does not exist.")},
    {2085, QT_TRANSLATE_NOOP("TxtErrCode", "The person already exists.")},
    {2086, QT_TRANSLATE_NOOP("TxtErrCode", "The card already exists.")},
    {2087, QT_TRANSLATE_NOOP("TxtErrCode", "The card does not exist.")},
    {2088, QT_TRANSLATE_NOOP("TxtErrCode", "The number of cards reached the upper limit.")},
    {2089, QT_TRANSLATE_NOOP("TxtErrCode", "Alarm-triggered video is playing on video wall.")},
    {2090, QT_TRANSLATE_NOOP("TxtErrCode", "Switching video wall scene.")},
    {2091, QT_TRANSLATE_NOOP("TxtErrCode", "No more scenes allowed.")},
    {2092, QT_TRANSLATE_NOOP("TxtErrCode", "Sequence resource is playing on video wall.")},
    {2093, QT_TRANSLATE_NOOP("TxtErrCode", "Please open window(s) first.")},
    {2094, QT_TRANSLATE_NOOP("TxtErrCode", "Failure. Too may windows overlap.")},
    {2095,
     QT_TRANSLATE_NOOP(
         "TxtErrCode",
         "You are using a temporary password. Please change it on the Web client first.")},
    {2096, QT_TRANSLATE_NOOP("TxtErrCode", "Temporary password is usable on LAN only.")},
    {2097, QT_TRANSLATE_NOOP("TxtErrCode", "The image size exceeded the upper limit.")},
    {2099, QT_TRANSLATE_NOOP("TxtErrCode", "No member in this face library.")},
    {2100, QT_TRANSLATE_NOOP("TxtErrCode", "No more face libraries allowed.")},
    {2101, QT_TRANSLATE_NOOP("TxtErrCode", "No more monitoring tasks allowed.")},
    {2102, QT_TRANSLATE_NOOP("TxtErrCode", "No more members allowed in this face library.")},
    {2103, QT_TRANSLATE_NOOP("TxtErrCode", "Empty ID number.")},
    {2104, QT_TRANSLATE_NOOP("TxtErrCode", "The ID number already exists.")},
    {2105,
     QT_TRANSLATE_NOOP("TxtErrCode", "The versions of face recognition algorithm do not match.")},
    {2106, QT_TRANSLATE_NOOP("TxtErrCode", "The face library is in use by a monitoring task.")},
    {2107, QT_TRANSLATE_NOOP("TxtErrCode", "The camera is in use by a monitoring task.")},
    {5000, QT_TRANSLATE_NOOP("TxtErrCode", "Operation failed.")},
    {5001, QT_TRANSLATE_NOOP("TxtErrCode", "Device stream full.")},
    {5002,
     QT_TRANSLATE_NOOP(
         "TxtErrCode",
         "No more stream is allowed or the stream type is not enabled in the device.")},
    {5003, QT_TRANSLATE_NOOP("TxtErrCode", "Device stream terminated.")},
    {5004, QT_TRANSLATE_NOOP("TxtErrCode", "The device stream does not exist.")},
    {5005, QT_TRANSLATE_NOOP("TxtErrCode", "User password has been modified.")},
    {5006, QT_TRANSLATE_NOOP("TxtErrCode", "User has been deleted.")},
    {5007, QT_TRANSLATE_NOOP("TxtErrCode", "User mode changed.")},
    {5008, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to obtain file/folder status.")},
    {5009, QT_TRANSLATE_NOOP("TxtErrCode", "The file does not exist.")},
    {5010, QT_TRANSLATE_NOOP("TxtErrCode", "User has not been authorized.")},
    {5011, QT_TRANSLATE_NOOP("TxtErrCode", "The number of users reached the upper limit.")},
    {5012, QT_TRANSLATE_NOOP("TxtErrCode", "The user does not exist.")},
    {5013, QT_TRANSLATE_NOOP("TxtErrCode", "Incorrect username or password.")},
    {5014, QT_TRANSLATE_NOOP("TxtErrCode", "User failed to keep alive.")},
    {5015, QT_TRANSLATE_NOOP("TxtErrCode", "SDK not initialized.")},
    {5016, QT_TRANSLATE_NOOP("TxtErrCode", "SDK has been initialized.")},
    {5018, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to create thread.")},
    {5019, QT_TRANSLATE_NOOP("TxtErrCode", "Buffer for receiving data is too small.")},
    {5020, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to create listening socket.")},
    {5021, QT_TRANSLATE_NOOP("TxtErrCode", "Cannot subscribe more.")},
    {5022, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to send request.")},
    {5023, QT_TRANSLATE_NOOP("TxtErrCode", "Request timed out.")},
    {5024, QT_TRANSLATE_NOOP("TxtErrCode", "Only admin can upgrade.")},
    {5025, QT_TRANSLATE_NOOP("TxtErrCode", "Upgrade has not been started yet.")},
    {5026, QT_TRANSLATE_NOOP("TxtErrCode", "Upgrade in process.")},
    {5027, QT_TRANSLATE_NOOP("TxtErrCode", "Insufficient memory for upgrade.")},
    {5028, QT_TRANSLATE_NOOP("TxtErrCode", "Error occurred when opening image file.")},
    {5029, QT_TRANSLATE_NOOP("TxtErrCode", "FLASH upgrade error.")},
    {5030,
     QT_TRANSLATE_NOOP("TxtErrCode", "Cannot load multiple upgrade processes simultaneously.")},
    {5031, QT_TRANSLATE_NOOP("TxtErrCode", "Upgrade timed out.")},
    {5032, QT_TRANSLATE_NOOP("TxtErrCode", "IP address conflict.")},
    {5034, QT_TRANSLATE_NOOP("TxtErrCode", "Invalid configuration file.")},
    {5035, QT_TRANSLATE_NOOP("TxtErrCode", "No more audio service allowed.")},
    {5037, QT_TRANSLATE_NOOP("TxtErrCode", "The route is in use and cannot be deleted.")},
    {5038, QT_TRANSLATE_NOOP("TxtErrCode", "The serial port mode does not match.")},
    {5040, QT_TRANSLATE_NOOP("TxtErrCode", "The route does not exist.")},
    {5041,
     QT_TRANSLATE_NOOP("TxtErrCode",
                       "The number of actions in mode route reached the upper limit.")},
    {5042, QT_TRANSLATE_NOOP("TxtErrCode", "Network error.")},
    {5043, QT_TRANSLATE_NOOP("TxtErrCode", "User already logged in.")},
    {5044, QT_TRANSLATE_NOOP("TxtErrCode", "Authorization failed.")},
    {5045, QT_TRANSLATE_NOOP("TxtErrCode", "Invalid IP.")},
    {5049, QT_TRANSLATE_NOOP("TxtErrCode", "Task full.")},
    {5051, QT_TRANSLATE_NOOP("TxtErrCode", "Stop when storage is full.")},
    {5053, QT_TRANSLATE_NOOP("TxtErrCode", "Read/write failed.")},
    {5054, QT_TRANSLATE_NOOP("TxtErrCode", "Service unavailable.")},
    {5055, QT_TRANSLATE_NOOP("TxtErrCode", "Service stopped.")},
    {5056, QT_TRANSLATE_NOOP("TxtErrCode", "Service running.")},
    {5057, QT_TRANSLATE_NOOP("TxtErrCode", "Port conflict.")},
    {5058, QT_TRANSLATE_NOOP("TxtErrCode", "The code already exists.")},
    {5060,
     QT_TRANSLATE_NOOP("TxtErrCode",
                       "Device upgrade failed because the version number does not match.")},
    {5061,
     QT_TRANSLATE_NOOP("TxtErrCode", "Device upgrade failed because device type does not match.")},
    {5062,
     QT_TRANSLATE_NOOP("TxtErrCode",
                       "Device upgrade failed possibly because memory application failed.")},
    {5063, QT_TRANSLATE_NOOP("TxtErrCode", "Live video established.")},
    {5064, QT_TRANSLATE_NOOP("TxtErrCode", "Media stream not ready.")},
    {5065, QT_TRANSLATE_NOOP("TxtErrCode", "Resource required by live video has been occupied.")},
    {5066, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to set the preset.")},
    {5067, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to query presets.")},
    {5068, QT_TRANSLATE_NOOP("TxtErrCode", "Invalid preset.")},
    {5069, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to operate the PTZ.")},
    {5070, QT_TRANSLATE_NOOP("TxtErrCode", "You do not have permission.")},
    {5071, QT_TRANSLATE_NOOP("TxtErrCode", "The number of users reached the upper limit.")},
    {5072, QT_TRANSLATE_NOOP("TxtErrCode", "Username already exists.")},
    {5074, QT_TRANSLATE_NOOP("TxtErrCode", "No write permission for the network disk.")},
    {5092, QT_TRANSLATE_NOOP("TxtErrCode", "Incorrect Username or Password.")},
    {5093, QT_TRANSLATE_NOOP("TxtErrCode", "Network Disconnected.")},
    {5096, QT_TRANSLATE_NOOP("TxtErrCode", "No more broadcast service allowed.")},
    {5097, QT_TRANSLATE_NOOP("TxtErrCode", "Audio channel occupied.")},
    {5098,
     QT_TRANSLATE_NOOP("TxtErrCode",
                       "The preset is in use by auto guard. Please disable auto guard first.")},
    {5099,
     QT_TRANSLATE_NOOP(
         "TxtErrCode",
         "The patrol route is in use by auto guard. Please disable auto guard first.")},
    {5100, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to start recording route.")},
    {5101, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to end recording route.")},
    {5102, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to search the patrol route.")},
    {5103, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to set the patrol route.")},
    {5104, QT_TRANSLATE_NOOP("TxtErrCode", "The set presets are not continuous.")},
    {5105,
     QT_TRANSLATE_NOOP("TxtErrCode", "The preset is in use by a route and cannot be deleted.")},
    {5106, QT_TRANSLATE_NOOP("TxtErrCode", "The PTZ is in use.")},
    {5107, QT_TRANSLATE_NOOP("TxtErrCode", "The system administrator cannot be deleted.")},
    {5108, QT_TRANSLATE_NOOP("TxtErrCode", "The function is not supported.")},
    {5109, QT_TRANSLATE_NOOP("TxtErrCode", "Insufficient bandwidth to receive streams.")},
    {5110, QT_TRANSLATE_NOOP("TxtErrCode", "Insufficient bandwidth to send streams.")},
    {5111, QT_TRANSLATE_NOOP("TxtErrCode", "Login timed out.")},
    {5113, QT_TRANSLATE_NOOP("TxtErrCode", "P2P access failed. Please contact technical support.")},
    {8000, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to initialize player.")},
    {8001, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to allocate player channel.")},
    {8002, QT_TRANSLATE_NOOP("TxtErrCode", "The player channel does not exist.")},
    {8003, QT_TRANSLATE_NOOP("TxtErrCode", "Player start stream failed.")},
    {8004, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to start playing.")},
    {8006, QT_TRANSLATE_NOOP("TxtErrCode", "Remaining disk space lower than the threshold.")},
    {8007, QT_TRANSLATE_NOOP("TxtErrCode", "Insufficient free disk space.")},
    {8008, QT_TRANSLATE_NOOP("TxtErrCode", "No decoded images can be captured.")},
    {8009, QT_TRANSLATE_NOOP("TxtErrCode", "Snapshot failed in a continuous snapshot process.")},
    {8010, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to write file.")},
    {8011, QT_TRANSLATE_NOOP("TxtErrCode", "File corrupted.")},
    {8012, QT_TRANSLATE_NOOP("TxtErrCode", "Media encoding format does not support recording.")},
    {8013, QT_TRANSLATE_NOOP("TxtErrCode", "Media data processing failed.")},
    {8015, QT_TRANSLATE_NOOP("TxtErrCode", "Stream resolution changed.")},
    {8016, QT_TRANSLATE_NOOP("TxtErrCode", "An error occurred during two-way audio or broadcast.")},
    {8017, QT_TRANSLATE_NOOP("TxtErrCode", "Audio device not ready.")},
    {8018, QT_TRANSLATE_NOOP("TxtErrCode", "Stop manually.")},
    {8019, QT_TRANSLATE_NOOP("TxtErrCode", "Slip by rule.")},
    {8020, QT_TRANSLATE_NOOP("TxtErrCode", "Capacity is full.")},
    {11000, QT_TRANSLATE_NOOP("TxtErrCode", "The storage stopped abnormally.")},
    {11001, QT_TRANSLATE_NOOP("TxtErrCode", "The array already exists.")},
    {11002, QT_TRANSLATE_NOOP("TxtErrCode", "Non-array mode.")},
    {11003, QT_TRANSLATE_NOOP("TxtErrCode", "No recording schedule for the channel.")},
    {11004, QT_TRANSLATE_NOOP("TxtErrCode", "No disk or disk abnormal.")},
    {11005, QT_TRANSLATE_NOOP("TxtErrCode", "Slot 1 disk is abnormal.")},
    {11006,
     QT_TRANSLATE_NOOP(
         "TxtErrCode",
         "The system detected that slot 1 disk has been removed. Please insert the disk first.")},
};

// The ASCII full stop counts sentences and is trimmed from the end of a single sentence.
const QChar kStop = QLatin1Char('.');
// U+3002 is the Unicode ideographic full stop, so CJK sentences are counted and trimmed like Latin
// ones.
const QChar kIdeographicStop = QChar(0x3002);

// Tells whether a character is an upper-case letter, so that only such a leading letter is
// lowered.
bool IsUpperCaseLetter(QChar c)
{
    // Below 0x80 only A to Z count, with no Unicode lookup.
    if (c.unicode() < 0x80)
        return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
    // Outside ASCII the Unicode category decides. CJK characters fall under other letter
    // categories, so they are never changed.
    return c.category() == QChar::Letter_Uppercase;
}

// One sentence loses its capital and its full stop; several sentences stay as they are.
QString ToNoStopText(QString text)
{
    // Counts the stops before any change. An ellipsis adds three to this count, which the test
    // below allows for.
    const int stops = text.count(kStop);
    const bool ellipsis = text.contains(QLatin1String("..."));
    const bool several = stops > 1 || text.count(kIdeographicStop) > 1;
    // Two or more stops normally mark several sentences, which are returned unchanged. For
    // example, "Login failed. Please contact admin to set a strong password and then try again."
    // keeps its form. A lone "..." (three stops) is let through, so "Connecting..." is still
    // reshaped.
    if (several && !(ellipsis && stops == 3))
        return text;
    // "Failed." has one stop, so it continues here and becomes "failed.".
    if (!text.isEmpty() && IsUpperCaseLetter(text.at(0)))
        text[0] = text.at(0).toLower();
    // The final stop goes unless it ends an ellipsis. So "failed." becomes "failed", while
    // "connecting..." keeps its dots.
    if (!text.endsWith(QLatin1String("...")) &&
        (text.endsWith(kStop) || text.endsWith(kIdeographicStop)))
        text.chop(1);
    return text;
}

} // namespace

// Set only by GetInstance and cleared only by DelInstance.
TxtErrCode* TxtErrCode::s_instance = nullptr;

// Private, so instances come only from GetInstance.
TxtErrCode::TxtErrCode(QObject* parent)
    : QObject(parent)
{
}

// Created without a parent, so the instance lives until DelInstance is called. Fill runs once,
// here, so the texts follow the translator installed at first use.
TxtErrCode* TxtErrCode::GetInstance()
{
    if (!s_instance) {
        s_instance = new TxtErrCode(nullptr);
        s_instance->Fill();
    }
    return s_instance;
}

void TxtErrCode::DelInstance()
{
    // Deleting a null pointer does nothing, so a second DelInstance in a row is harmless.
    // Resetting the pointer lets the next GetInstance build a new instance.
    delete s_instance;
    s_instance = nullptr;
}

void TxtErrCode::Fill()
{
    // The context must match the one given to QT_TRANSLATE_NOOP in kErrTexts, or the lookup finds
    // no translation and keeps the source English.
    m_texts = TranslateTexts("TxtErrCode", kErrTexts);
}

QString TxtErrCode::GetErrText(int code) const
{
    // constFind does one lookup for both the presence test and the value.
    const auto it = m_texts.constFind(code);
    if (it != m_texts.constEnd())
        return it.value();
    // tr uses the TxtErrCode context given by Q_OBJECT, the same context as the table. For
    // example, code 42 has no entry and gives "Unknown error(42).".
    return tr("Unknown error(%1).").arg(code);
}

QString TxtErrCode::GetErrTextNoStop(int code) const
{
    // The fallback text is reshaped too. For example, "Unknown error(42)." becomes "unknown
    // error(42)".
    return ToNoStopText(GetErrText(code));
}

QString TxtErrCode::GetBatchResultText(const std::list<CBatchTaskResult>& results) const
{
    // A result of zero counts as success and any other value as failure.
    int succeeded = 0;
    int failed = 0;
    for (const CBatchTaskResult& r : results)
        ++(r.m_nResult == 0 ? succeeded : failed);
    // An empty list, or one where every result succeeded, gives an empty string. Callers can test
    // isEmpty to decide whether to report.
    if (failed == 0)
        return QString();
    // For example, results 0, 0 and 5 give "Result: 2 succeeded, 1 failed.".
    return tr("Result: %1 succeeded, %2 failed.").arg(succeeded).arg(failed);
}
