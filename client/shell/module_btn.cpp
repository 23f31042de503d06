/*
 * Holds the texts and pictures of the home page's modules and of the main window's pages, and
 * builds the large module button from them. Both tables are indexed directly by id, so their rows
 * must follow the order of PAGE_BTN_E and TAB_PAGE_E. Texts are only marked with QT_TRANSLATE_NOOP
 * under the ModuleBtn context and are translated when read, so a language change shows on the next
 * read. Invalid ids are logged and give empty strings.
 */
#include "shell/module_btn.h"

#include "ui_module_btn.h"

#include "base/sys_log.h"

#include <QCoreApplication>

namespace {

struct ModuleText
{
    const char* name;
    const char* desc;
    const char* icon;
};

// One row per module in PAGE_BTN_E order; the control panel row has no description or picture, so
// its readers get empty strings.
const ModuleText kModules[PAGE_BTN_COUNT] = {
    {QT_TRANSLATE_NOOP("ModuleBtn", "Control Panel"), "", ""},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Live View"),
     QT_TRANSLATE_NOOP("ModuleBtn", "View live video and manage live view."),
     "url(:/pic/control_panel/live.png)"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Playback"),
     QT_TRANSLATE_NOOP("ModuleBtn", "Search for and play back recordings."),
     "url(:/pic/control_panel/playback.png)"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "E-map"),
     QT_TRANSLATE_NOOP("ModuleBtn", "Add, edit and delete e-maps."),
     "url(:/pic/control_panel/map.png)"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "DX Video Wall"),
     QT_TRANSLATE_NOOP("ModuleBtn", "Use and configure the video wall."),
     "url(:/pic/control_panel/wall.png)"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "View"),
     QT_TRANSLATE_NOOP("ModuleBtn", "Add, edit and delete views."),
     "url(:/pic/control_panel/view.png)"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Alarm Configuration"),
     QT_TRANSLATE_NOOP("ModuleBtn", "Configure arming schedules and actions to trigger."),
     "url(:/pic/control_panel/alarmcfg.png)"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Alarm Records"),
     QT_TRANSLATE_NOOP("ModuleBtn", "View alarms in real time when any exception occurs."),
     "url(:/pic/control_panel/alarmrcd.png)"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Client Configuration"),
     QT_TRANSLATE_NOOP("ModuleBtn", "Configure PC client system parameters."),
     "url(:/pic/control_panel/syscfg.png)"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Sequence Resource"),
     QT_TRANSLATE_NOOP("ModuleBtn", "Add, edit and delete sequence resource."),
     "url(:/pic/control_panel/patrol.png)"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Audio"),
     QT_TRANSLATE_NOOP("ModuleBtn", "Two-way audio and broadcast."),
     "url(:/pic/control_panel/intercom.png)"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "People Counting"),
     QT_TRANSLATE_NOOP("ModuleBtn", "Count people that entered/left during a certain period."),
     "url(:/pic/control_panel/people_counting.png)"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Device Management"),
     QT_TRANSLATE_NOOP("ModuleBtn", "Add, edit, delete and configure devices."),
     "url(:/pic/control_panel/device.png)"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "User Management"),
     QT_TRANSLATE_NOOP("ModuleBtn", "Add, edit, delete and configure PC client user rights."),
     "url(:/pic/control_panel/user.png)"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Recording Schedule"),
     QT_TRANSLATE_NOOP("ModuleBtn", "Configure recording schedules."),
     "url(:/pic/control_panel/recplan.png)"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Operation Log"),
     QT_TRANSLATE_NOOP("ModuleBtn", "View and export user operation logs."),
     "url(:/pic/control_panel/log.png)"},
};

// Tab titles by page id; the four live view titles carry %1 for the live page's number, and the
// empty row falls on TAB_PAGE_COUNT, which GetPageName refuses before reading.
const char* const kPageTitles[TAB_PAGE_END] = {
    QT_TRANSLATE_NOOP("ModuleBtn", "Control Panel"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Live View(%1)"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Live View(%1)"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Live View(%1)"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Live View(%1)"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Playback"),
    QT_TRANSLATE_NOOP("ModuleBtn", "E-map"),
    QT_TRANSLATE_NOOP("ModuleBtn", "DX Video Wall"),
    QT_TRANSLATE_NOOP("ModuleBtn", "View"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Alarm Configuration"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Alarm Records"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Sequence Resource"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Audio"),
    QT_TRANSLATE_NOOP("ModuleBtn", "People Counting"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Device Management"),
    QT_TRANSLATE_NOOP("ModuleBtn", "User Management"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Recording Schedule"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Operation Log"),
    "", // no page is placed under this id
    QT_TRANSLATE_NOOP("ModuleBtn", "Access Control"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Alarm Host"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Alarm Plan"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Face Recognition"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Vehicle"),
};

// An empty text skips the translation lookup; the context must match the one given to
// QT_TRANSLATE_NOOP above for a translation to be found.
QString translated(const char* text)
{
    return *text ? QCoreApplication::translate("ModuleBtn", text) : QString();
}

// Null for an id outside 0 to PAGE_BTN_COUNT - 1, after logging it; each getter then returns an
// empty string.
const ModuleText* moduleOf(PAGE_BTN_E id)
{
    if (id >= 0 && id < PAGE_BTN_COUNT)
        return &kModules[id];
    OMNILO_LOG(3, QStringLiteral("Invalid model btn [%1]").arg(static_cast<int>(id)));
    return nullptr;
}

// Normal, hover and pressed colours, the last two equal, and a corner factor of 4 for
// ModuleBtnBase::Shape.
const ModuleBtnBase::Look kLook = {
    {QColor(0x31, 0x42, 0x5b), QColor(37, 104, 204, 230), QColor(37, 104, 204, 230)}, 4};

} // namespace

ModuleBtn::ModuleBtn(PAGE_BTN_E id, QWidget* parent)
    : ModuleBtnBase(id, kLook, parent)
    , ui(new Ui::ModuleBtn)
{
    // The form is built before its labels are filled; SetUpLook then applies the style sheet whose
    // rules name those labels.
    ui->setupUi(this);
    SetUpLook();
    ui->name->setText(GetModuleName(id));
    ui->desc->setText(GetModuleDesc(id));
}

ModuleBtn::~ModuleBtn()
{
    delete ui;
}

QFrame* ModuleBtn::IconFrame() const
{
    return ui->icon;
}

QString ModuleBtn::GetModuleIcon(PAGE_BTN_E id)
{
    const ModuleText* m = moduleOf(id);
    // The picture is a style sheet url() value that ModuleBtnBase::StyleSheetFor puts into the
    // icon rule; it is not translated.
    return m ? QString::fromLatin1(m->icon) : QString();
}

QString ModuleBtn::GetModuleName(PAGE_BTN_E id)
{
    const ModuleText* m = moduleOf(id);
    return m ? translated(m->name) : QString();
}

QString ModuleBtn::GetModuleDesc(PAGE_BTN_E id)
{
    const ModuleText* m = moduleOf(id);
    return m ? translated(m->desc) : QString();
}

QString ModuleBtn::GetPageName(TAB_PAGE_E page)
{
    // TAB_PAGE_COUNT is rejected along with out-of-range ids, since no page is placed under it.
    if (page < 0 || page >= TAB_PAGE_END || page == TAB_PAGE_COUNT) {
        OMNILO_LOG(3, QStringLiteral("Invalid page [%1]").arg(static_cast<int>(page)));
        return QString();
    }
    // Translated before arg() so that translators see the %1 placeholder. Example: TAB_PAGE_LIVE3
    // (3) gives Live View(3) in the untranslated text.
    const QString title = translated(kPageTitles[page]);
    if (page >= TAB_PAGE_LIVE1 && page <= TAB_PAGE_LIVE4)
        return title.arg(static_cast<int>(page));
    return title;
}
