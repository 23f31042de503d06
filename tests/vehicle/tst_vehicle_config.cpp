// Monitoring tasks: the widget-free rules, the task list on the "Vehicle Monitoring" tab and
// the task editor.
#include "common/custom_date_time_edit.h"
#include "common/map_pic_add.h"
#include "common/task_table.h"
#include "common/txt_err_code.h"
#include "vehicle/clicked_label.h"
#include "vehicle/vehicle_config_dlg.h"
#include "vehicle/vehicle_config_form.h"
#include "vehicle/vehicle_task_rules.h"

#include "../face/face_fixture.h"
#include "vehicle_fixture.h"

#include "common_util.h"

#include <QBuffer>
#include "task_table_probe.h"
#include "chosen_files.h"
#include "test_main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtEndian>

#include <memory>

namespace vehicle_tst_vehicle_config {

using FaceFixture::Deliver;
using FaceFixture::Svc;
using TaskTableProbe::Column;
using TaskTableProbe::RowBox;

namespace {

// Epoch seconds used as every task's start and end. The list shows them through
// CCommonUtil::GetLocalTimeString, so expected cells are built with that call rather than as fixed
// text.
const long long kStart = 1700000000;
const long long kEnd = 1800000000;

// Builds an unsaved task with the fixed times, cause 2 (listed as "Suspect Vehicle") and a remark
// with a non-ASCII character. The default state 1 shows as "Enable". The id is left for the
// library to assign when the task is added.
CVehicleTaskInfo Task(const char* name, const char* plate, int state = 1)
{
    CVehicleTaskInfo task;
    task.name = name;
    task.plateNo = plate;
    task.state = state;
    task.startTime = kStart;
    task.endTime = kEnd;
    task.cause = 2;
    task.remarks = "remark 注";
    return task;
}

// Encodes a solid dark-blue w x h image as PNG bytes in memory. It serves both as a stored task
// photo and as the content of chosen files, and its centre colour is what the framed-picture
// checks look for.
QByteArray Png(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A PNG chunk: length, type and data, CRC.
QByteArray PngChunk(const QByteArray& typeAndData)
{
    // Computes the CRC bit by bit over the chunk type and data; the length field is not part of
    // it.
    quint32 crc = 0xffffffffu;
    for (char c : typeAndData) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    char length[4];
    char tail[4];
    // The length field counts only the data, so the 4 type bytes are subtracted: "IDAT" alone
    // gives length 0.
    qToBigEndian(quint32(typeAndData.size() - 4), length);
    qToBigEndian(crc ^ 0xffffffffu, tail);
    return QByteArray(length, 4) + typeAndData + QByteArray(tail, 4);
}

// A PNG whose header claims w x h over an empty image: the size is read, nothing decodes.
QByteArray PngHeaderOnly(quint32 w, quint32 h)
{
    // Width and height go big-endian into the header data, right after the chunk type.
    char dims[8];
    qToBigEndian(w, dims);
    qToBigEndian(h, dims + 4);
    const QByteArray ihdr = QByteArray("IHDR") + QByteArray(dims, 8)
                            + QByteArray("\x08\x02\x00\x00\x00", 5);
    // With an empty data chunk there are no pixels, so the file stays tiny while the declared size
    // can be huge. For example, 10000 x 10000 is 100 million pixels, which lets the megapixel
    // refusal be tested without a large file.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk(ihdr) + PngChunk("IDAT")
           + PngChunk("IEND");
}

// Looks the form's task table up by object name; the tests use the same table before and after
// InitForm.
QTableWidget* TableOf(VehicleConfigForm& form)
{
    return form.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
}

// Column 8 holds each row's buttons. Index 0 is edit ("ScenebtnEdit"), 1 is delete ("ScenebtnDel")
// and 2 is the enable/disable switch.
QPushButton* RowButton(QTableWidget* table, int row, int index)
{
    return TaskTableProbe::RowButton(table, row, 8, index);
}

// One character per row, 'x' for checked and '.' for unchecked. For example, "x." means that of
// two rows only the first is checked.
QString Checks(QTableWidget* table)
{
    QString s;
    for (int row = 0; row < table->rowCount(); ++row)
        s += RowBox(table, row)->isChecked() ? QLatin1Char('x') : QLatin1Char('.');
    return s;
}

// On a failed lookup the returned task's id is minus the library's error code. A deleted task thus
// reads as -SVC_ERR_NOT_FOUND, while a stored one returns its own id.
CVehicleTaskInfo Stored(int id)
{
    CVehicleTaskInfo task;
    const int rc = Svc()->VehicleGetTaskInfo(id, task);
    if (rc)
        task.id = -rc;
    return task;
}

template<class T> T* Child(QWidget* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

// The dialog's own OK: the calendars of its time edits have one of the same name.
QPushButton* OkOf(QWidget* dlg)
{
    // Searching the whole dialog could return a calendar's "btnOk", so the search starts inside
    // the panel that holds the dialog's own buttons.
    return Child<QWidget>(dlg, "PanelBackgroud2_4")->findChild<QPushButton*>(QStringLiteral("btnOk"));
}

// The start and end edits.
QList<CustomDateTimeEdit*> TimesOf(QWidget* dlg)
{
    // Both edits share one object name; the tests take the first as the start and the second as
    // the end.
    return dlg->findChildren<CustomDateTimeEdit*>(QStringLiteral("CustomPopDateTimeEdit"));
}

// The text the application shows for a library error code; expected messages are built from it so
// they follow the code table.
QString ErrText(int code)
{
    return TxtErrCode::GetInstance()->GetErrText(code);
}

// Answers every question with `answer` and keeps "type: text" of each, until destroyed.
struct Answers
{
    // Installs a question hook that records each question as "type: text" and returns `answer`.
    // The default 1 makes deletions go ahead, while 0 declines them, as the deleting test shows.
    explicit Answers(int initial = 1)
        : answer(initial)
    {
        PanePrompts::SetQuestion([this](int type, const QString& text) {
            asked << QStringLiteral("%1: %2").arg(type).arg(text);
            return answer;
        });
    }
    // Removes the hook so no later question reaches a lambda that holds a pointer to a destroyed
    // object.
    ~Answers() { PanePrompts::SetQuestion(nullptr); }
    // Returns the questions asked since the last call and starts a new list, so each check counts
    // only its own questions.
    QStringList Take()
    {
        const QStringList all = asked;
        asked.clear();
        return all;
    }
    // Can be changed between questions, so one Answers object can first decline and then confirm.
    int answer;
    QStringList asked;
};

// Answers the file chooser with a path (empty: cancelled) until destroyed.
struct ChosenFile
{
    // The path is captured by value and returned for every file dialog, whatever the parent,
    // caption, folder or filter.
    explicit ChosenFile(const QString& path)
    {
        PanePrompts::SetFileChooser(
            [path](QWidget*, const QString&, const QString&, const QString&) { return path; });
    }
    // Restores the normal file chooser, so the hook only covers the emit made inside the object's
    // scope.
    ~ChosenFile() { PanePrompts::SetFileChooser(nullptr); }
};

} // namespace

class TstVehicleConfig : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void editorChecks_data();
    void editorChecks();
    void plateSplit_data();
    void plateSplit();
    void smallRules();
    void listLoadsAtInitAndFollowsEvents();
    void statusAndSwitching();
    void headerCheck();
    void deleting();
    void eventUnderTheQuestionKeepsTheChoice();
    void addAndEditOpenTheEditor();
    void editorAddsAndShowsChecksInOrder();
    void plateValidator_data();
    void plateValidator();
    void editingKeepsWhatTheFormDoesNotShow();
    void unknownProvinceRoundTrips();
    void emptyProvinceList();
    void storedPhotos();
    void choosingAPhoto();
    void refusedPhotoFiles_data();
    void refusedPhotoFiles();
    void clickedLabel();

private:
    // Created anew in init after the fixture clean-up, so it records only the messages of the test
    // body. It is dropped in cleanup.
    std::unique_ptr<MessageProbe> m_messages;
    // One temporary folder for the whole test object; the photo tests write their chosen files
    // into it.
    QTemporaryDir m_dir;
};

// QtTest runs this before every test function, so each test starts on a fresh fixture site with a
// logged-in session.
void TstVehicleConfig::init()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    QCOMPARE(TestSupport::LogIn(), 0);
    // The fixture's own tasks go: each test lists only the tasks it adds.
    std::list<CVehicleTaskInfo> tasks;
    QCOMPARE(Svc()->VehicleGetTaskList(tasks), 0);
    std::list<CBatchTaskResult> items;
    for (const CVehicleTaskInfo& task : tasks) {
        CBatchTaskResult item;
        item.m_llId = task.id;
        items.push_back(item);
    }
    // Deletes all of the fixture's tasks in one batch. Deliver then handles the events of this
    // clean-up before the message probe starts recording.
    QCOMPARE(Svc()->VehicleDeleteTaskInfoList(items), 0);
    Deliver();
    m_messages.reset(new MessageProbe);
}

void TstVehicleConfig::cleanup()
{
    // Drops the probe and the question hook, which eventUnderTheQuestionKeepsTheChoice installs
    // without an Answers object. It also clears faults that a test set with FailNext or FailItem
    // but did not use up.
    m_messages.reset();
    PanePrompts::SetQuestion(nullptr);
    SvcTest::ClearFaults();
}

// Each row expects the first problem found in a fixed order: name, plate, cause, then time.
void TstVehicleConfig::editorChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("plate");
    QTest::addColumn<int>("cause");
    QTest::addColumn<int>("seconds"); // end - start
    QTest::addColumn<int>("problem");
    QTest::newRow("no name") << "" << "" << -1 << 0 << int(VehicleTaskRules::NoName);
    // A single space still counts as a name, so the check moves on to the empty plate.
    QTest::newRow("blank name") << " " << "" << -1 << 0 << int(VehicleTaskRules::NoPlate);
    QTest::newRow("no cause") << "a" << "A" << -1 << 0 << int(VehicleTaskRules::NoCause);
    // A start equal to the end is refused, so the start must be strictly earlier than the end.
    QTest::newRow("equal times") << "a" << "A" << 0 << 0 << int(VehicleTaskRules::TimeOrder);
    // A valid cause (4) does not hide an end one second before the start.
    QTest::newRow("end first") << "a" << "A" << 4 << -1 << int(VehicleTaskRules::TimeOrder);
    QTest::newRow("good") << "a" << "A" << 0 << 1 << int(VehicleTaskRules::None);
}

// The end is the start plus `seconds`. For example, "good" gives 08:00:00 to 08:00:01.
void TstVehicleConfig::editorChecks()
{
    QFETCH(QString, name);
    QFETCH(QString, plate);
    QFETCH(int, cause);
    QFETCH(int, seconds);
    QFETCH(int, problem);
    const QDateTime start(QDate(2024, 3, 10), QTime(8, 0));
    QCOMPARE(int(VehicleTaskRules::FirstProblem(name, plate, cause, start, start.addSecs(seconds))),
             problem);
}

// The first character is the province and the rest is the number. An empty plate gives two empty
// parts, and a lone province gives an empty number.
void TstVehicleConfig::plateSplit_data()
{
    QTest::addColumn<QString>("plate");
    QTest::addColumn<QString>("province");
    QTest::addColumn<QString>("number");
    QTest::newRow("empty") << "" << "" << "";
    QTest::newRow("province") << "京A12345" << "京" << "A12345";
    QTest::newRow("alone") << "沪" << "沪" << "";
    QTest::newRow("latin") << "XAB" << "X" << "AB";
    // The province is a four-byte UTF-8 character that takes two QChars, so the split works on
    // whole characters rather than on UTF-16 units.
    QTest::newRow("outside the basic plane") << QString::fromUtf8("\xf0\xa0\x80\x80" "B1")
                                             << QString::fromUtf8("\xf0\xa0\x80\x80") << "B1";
}

void TstVehicleConfig::plateSplit()
{
    QFETCH(QString, plate);
    const VehicleTaskRules::Plate split = VehicleTaskRules::SplitPlate(plate);
    QTEST(split.province, "province");
    QTEST(split.number, "number");
}

void TstVehicleConfig::smallRules()
{
    QCOMPARE(VehicleTaskRules::Text(VehicleTaskRules::NoCause),
             QStringLiteral("Please select a cause."));
    // Cause values 0 to 4 keep their value as the code, while -1 and 5 both become 65535.
    const std::pair<int, int> causes[] = {{-1, 65535}, {0, 0}, {4, 4}, {5, 65535}};
    for (const auto& [value, code] : causes)
        QCOMPARE(VehicleTaskRules::ToCauseCode(value), code);
    // The photo size limit is inclusive: 2097152 bytes is accepted and one byte more is refused.
    QVERIFY(VehicleTaskRules::PhotoSizeAccepted(2097152));
    QVERIFY(!VehicleTaskRules::PhotoSizeAccepted(2097153));
    // 8000 x 8000 is exactly 64,000,000 pixels and passes, while 8001 x 8000 is 64,008,000 and
    // fails.
    QVERIFY(VehicleTaskRules::PhotoPixelsAccepted(QSize(8000, 8000)));
    QVERIFY(!VehicleTaskRules::PhotoPixelsAccepted(QSize(8001, 8000)));
    // 65535 x 65535 is about 4.29 billion pixels, above the range of int, and must still be
    // refused.
    QVERIFY(!VehicleTaskRules::PhotoPixelsAccepted(QSize(65535, 65535)));
    // The switch offers the change and sends it: 1 -> 0, 0 -> 1, anything else -> 0.
    QStringList shown;
    for (int state : {1, 0, 7}) {
        shown << QStringLiteral("%1 %2 %3 %4")
                     .arg(state)
                     .arg(VehicleTaskRules::StatusText(state), VehicleTaskRules::SwitchTip(state))
                     .arg(VehicleTaskRules::NextState(state));
    }
    QCOMPARE(shown, (QStringList{"1 Enable Disable 0", "0 Disable Enable 1", "7 Disable Enable 0"}));
    // Eight spaces join the three style blocks of the switch.
    const QString gap(8, QLatin1Char(' '));
    // Argument true is the style of an enabled task (row 0 with state 1 gets it), and its icons
    // are the "disable" ones, showing the change the button offers.
    QCOMPARE(TaskTable::SwitchStyle(true),
             QStringLiteral("QPushButton {max-height:24px;min-height:24px;max-width:24px;"
                            "min-width:24px;background-image:url(:/pic/button/disable_normal.png);"
                            "background-repeat:no-repeat;background-position:center;border:0px;}")
                 + gap
                 + "QPushButton:hover {background-color: #5498e6;background-image:url(:/pic/"
                   "button/disable_active.png);}"
                 + gap + "QPushButton:pressed {background-color: #3c7dc7;}");
    // The disabled task's style is the same text with each "disable_" icon name turned into
    // "enable_".
    QString enabling = TaskTable::SwitchStyle(true);
    enabling.replace(QLatin1String("disable_"), QLatin1String("enable_"));
    QCOMPARE(TaskTable::SwitchStyle(false), enabling);
}

void TstVehicleConfig::listLoadsAtInitAndFollowsEvents()
{
    // State 0 and cause 9, outside the causes the list can name.
    CVehicleTaskInfo odd = Task("Odd cause", "沪B67890", 0);
    odd.cause = 9;
    const int first = SvcTest::AddVehicleTask(Task("Gate 门", "京A12345"));
    SvcTest::AddVehicleTask(odd);
    VehicleConfigForm form;
    QTableWidget* table = TableOf(form);
    // Building the form loads nothing; the rows appear only after InitForm.
    QCOMPARE(table->rowCount(), 0);
    form.InitForm();
    QCOMPARE(table->rowCount(), 2);
    // The name cell of column 1 carries the task id in Qt::UserRole, so later actions can find the
    // task behind a row.
    QCOMPARE(table->item(0, 1)->data(Qt::UserRole).toInt(), first);
    QCOMPARE(table->rowHeight(0), 36);
    const QString start = QString::fromStdString(CCommonUtil::GetLocalTimeString(kStart));
    QStringList row0;
    // Columns 1 to 7 are name, plate, start, end, cause, remarks and status; column 0 holds the
    // checkbox and column 8 the buttons.
    for (int column = 1; column < 8; ++column)
        row0 << table->item(0, column)->text();
    QCOMPARE(row0,
             (QStringList{"Gate 门", "京A12345", start,
                          QString::fromStdString(CCommonUtil::GetLocalTimeString(kEnd)),
                          "Suspect Vehicle", "remark 注", "Enable"}));
    QCOMPARE(Column(table, 5).value(1), QString()); // a cause outside 0 to 5
    // The status cell of column 7 keeps the raw state (0 here) in Qt::UserRole.
    QCOMPARE(table->item(1, 7)->data(Qt::UserRole).toInt(), 0);

    // A failed reload tells why and shows what came.
    SvcTest::FailNext("VehicleGetTaskList", SVC_ERR_DB_OPERATE);
    form.InitForm();
    // The error is shown with message type 0 and the library's own text for the failing code.
    QCOMPARE(m_messages->TakeTyped(), QStringList{"0: " + ErrText(SVC_ERR_DB_OPERATE)});

    // Every event 86 rebuilds and clears the checks; another type of the group changes nothing.
    form.InitForm();
    RowBox(table, 0)->setChecked(true);
    CEventBean other;
    // An event of the same group but another type leaves the rows and the check on row 0 as they
    // were.
    other.eventType = EVT_VEHICLE_TASK_CHANGED - 1;
    SvcTest::InjectEvent(EVT_GROUP_VEHICLE_TASK, other);
    Deliver();
    QCOMPARE(Checks(table), QStringLiteral("x."));
    CVehicleTaskInfo added = Task("Third", "粤C2468E");
    // Adding through the library raises the change event. QTRY_COMPARE waits for the rebuild,
    // which adds the third row and clears every check.
    QCOMPARE(Svc()->VehicleAddTaskInfo(added), 0);
    QTRY_COMPARE(table->rowCount(), 3);
    QCOMPARE(Checks(table), QStringLiteral("..."));
}

void TstVehicleConfig::statusAndSwitching()
{
    // Three states: enabled, disabled, and a value that is neither.
    const int on = SvcTest::AddVehicleTask(Task("On", "京A1", 1));
    const int off = SvcTest::AddVehicleTask(Task("Off", "京A2", 0));
    const int odd = SvcTest::AddVehicleTask(Task("Odd", "京A3", 7));
    VehicleConfigForm form;
    form.InitForm();
    QTableWidget* table = TableOf(form);
    // Only state 1 reads "Enable"; 0 and 7 both read "Disable".
    QCOMPARE(Column(table, 7), (QStringList{"Enable", "Disable", "Disable"}));
    QStringList tips;
    for (int row = 0; row < 3; ++row)
        tips << RowButton(table, row, 2)->toolTip();
    QCOMPARE(tips, (QStringList{"Disable", "Enable", "Enable"}));
    QCOMPARE(RowButton(table, 0, 2)->styleSheet(), TaskTable::SwitchStyle(true));
    QCOMPARE(RowButton(table, 1, 2)->styleSheet(), TaskTable::SwitchStyle(false));
    QCOMPARE(RowButton(table, 0, 0)->objectName(), QStringLiteral("ScenebtnEdit"));
    QCOMPARE(RowButton(table, 0, 1)->objectName(), QStringLiteral("ScenebtnDel"));

    // Each switch sends NextState: on goes from 1 to 0, off from 0 to 1, and odd from 7 to 0, all
    // without a message.
    for (int row = 0; row < 3; ++row)
        RowButton(table, row, 2)->click();
    QCOMPARE(Stored(on).state, 0);
    QCOMPARE(Stored(off).state, 1);
    QCOMPARE(Stored(odd).state, 0);
    QCOMPARE(m_messages->TakeTyped(), QStringList());

    // A switch that fails says so, whichever of its two calls failed.
    Deliver();
    // The first click fails on writing and the second on reading. Neither changes the stored
    // state, so "on" stays at 0.
    SvcTest::FailNext("VehicleModifyTaskInfo", SVC_ERR_DB_OPERATE);
    RowButton(table, 0, 2)->click();
    SvcTest::FailNext("VehicleGetTaskInfo", SVC_ERR_NOT_FOUND);
    RowButton(table, 0, 2)->click();
    QCOMPARE(m_messages->TakeTyped(),
             (QStringList{"0: " + ErrText(SVC_ERR_DB_OPERATE), "0: " + ErrText(SVC_ERR_NOT_FOUND)}));
    QCOMPARE(Stored(on).state, 0);
}

void TstVehicleConfig::headerCheck()
{
    VehicleConfigForm form;
    QHeaderView* header = TableOf(form)->horizontalHeader();
    // With no rows, a header click must do nothing and must not fail.
    emit header->sectionClicked(0); // no rows: nothing to do
    for (const char* name : {"A", "B", "C"})
        SvcTest::AddVehicleTask(Task(name, "京A1"));
    form.InitForm();
    QTableWidget* table = TableOf(form);
    RowBox(table, 1)->setChecked(true);
    // A click on any section other than 0 leaves the checks alone.
    emit header->sectionClicked(1);
    QCOMPARE(Checks(table), QStringLiteral(".x."));
    // From a partial ".x.", a click on section 0 checks every row, and the next click unchecks
    // them all.
    emit header->sectionClicked(0);
    QCOMPARE(Checks(table), QStringLiteral("xxx"));
    emit header->sectionClicked(0);
    QCOMPARE(Checks(table), QStringLiteral("..."));
}

void TstVehicleConfig::deleting()
{
    Answers yes;
    VehicleConfigForm form;
    form.InitForm();
    form.on_btnDel_clicked(); // no rows: nothing, not even a question
    QCOMPARE(m_messages->TakeTyped(), QStringList());
    QCOMPARE(yes.Take(), QStringList());

    const int a = SvcTest::AddVehicleTask(Task("A", "京A1"));
    const int b = SvcTest::AddVehicleTask(Task("B", "京A2"));
    SvcTest::AddVehicleTask(Task("C", "京A3"));
    form.InitForm();
    QTableWidget* table = TableOf(form);
    // With rows but none checked, the form shows an info message (type 1) and asks no question.
    form.on_btnDel_clicked();
    QCOMPARE(m_messages->TakeTyped(), QStringList{"1: Please select at least one monitoring task."});
    QCOMPARE(yes.Take(), QStringList());

    RowBox(table, 0)->setChecked(true);
    RowBox(table, 1)->setChecked(true);
    // Declining the question deletes nothing, so task a stays stored.
    yes.answer = 0;
    form.on_btnDel_clicked();
    QCOMPARE(yes.Take(), QStringList{"1: Do you want to delete it?"});
    QCOMPARE(Stored(a).id, a);
    yes.answer = 1;
    // A failure of the whole batch call shows the error text, and a is still stored.
    SvcTest::FailNext("VehicleDeleteTaskInfoList", SVC_ERR_DB_OPERATE);
    form.on_btnDel_clicked();
    QCOMPARE(m_messages->TakeTyped(), QStringList{"0: " + ErrText(SVC_ERR_DB_OPERATE)});
    QCOMPARE(Stored(a).id, a);

    // Only b's item fails. The two questions counted next are the ones asked at 451 and 456, since
    // Take was last called before them.
    SvcTest::FailItem("VehicleDeleteTaskInfoList", b, SVC_ERR_DB_OPERATE);
    form.on_btnDel_clicked();
    QCOMPARE(yes.Take().size(), 2);
    // The partial result is summed up as counts, with a deleted and b kept. After the rebuild the
    // rows are B and C.
    QCOMPARE(m_messages->TakeTyped(), QStringList{"0: Result: 1 succeeded, 1 failed."});
    QTRY_COMPARE(Column(table, 1), (QStringList{"B", "C"}));
    QCOMPARE(Stored(a).id, -int(SVC_ERR_NOT_FOUND));

    // A row's own delete: a failed item says why, a good one shows nothing.
    RowButton(table, 0, 1)->click();
    QCOMPARE(m_messages->TakeTyped(), QStringList{"0: " + ErrText(SVC_ERR_DB_OPERATE)});
    SvcTest::ClearFaults();
    RowButton(table, 1, 1)->click();
    QCOMPARE(m_messages->TakeTyped(), QStringList());
    QTRY_COMPARE(Column(table, 1), QStringList{"B"});
}

// The question runs a nested loop: an event 86 under it rebuilds the table, and "Yes" still
// deletes what was chosen before it.
void TstVehicleConfig::eventUnderTheQuestionKeepsTheChoice()
{
    const int a = SvcTest::AddVehicleTask(Task("A", "京A1"));
    const int b = SvcTest::AddVehicleTask(Task("B", "京A2"));
    VehicleConfigForm form;
    form.InitForm();
    QTableWidget* table = TableOf(form);
    // The question hook adds a task and runs Deliver while the question is open. It answers yes
    // only if the table gained a row, which proves the rebuild happened under the question.
    const auto addUnderTheQuestion = [table](const char* name) {
        PanePrompts::SetQuestion([table, name](int, const QString&) {
            const int rows = table->rowCount();
            CVehicleTaskInfo task = Task(name, "京B1");
            Svc()->VehicleAddTaskInfo(task);
            Deliver();
            return table->rowCount() == rows + 1 ? 1 : 0;
        });
    };
    // Row 1 is B. The rebuild under the question clears the checks, yet B is still the task
    // deleted.
    RowBox(table, 1)->setChecked(true);
    addUnderTheQuestion("New");
    form.on_btnDel_clicked();
    Deliver();
    QCOMPARE(Column(table, 1), (QStringList{"A", "New"}));
    QCOMPARE(Stored(b).id, -int(SVC_ERR_NOT_FOUND));

    addUnderTheQuestion("Newer");
    // Row 0 is A. Its own delete button, with "Newer" added under the question, still deletes A.
    RowButton(table, 0, 1)->click();
    // The hook is removed before Deliver, so no further question runs the adding lambda.
    PanePrompts::SetQuestion(nullptr);
    Deliver();
    QCOMPARE(Column(table, 1), (QStringList{"New", "Newer"}));
    QCOMPARE(Stored(a).id, -int(SVC_ERR_NOT_FOUND));
}

void TstVehicleConfig::addAndEditOpenTheEditor()
{
    const int id = SvcTest::AddVehicleTask(Task("Gate", "京A12345"));
    VehicleConfigForm form;
    form.InitForm();
    QStringList seen;
    // WhenShown runs the lambda when the dialog appears, acting like a user inside the modal
    // dialog.
    FaceFixture::WhenShown<VehicleConfigDlg>([&seen](VehicleConfigDlg* dlg) {
        seen << dlg->windowTitle();
        Child<QLineEdit>(dlg, "oNameEdit")->setText(QStringLiteral("Added"));
        Child<QLineEdit>(dlg, "PlateNumEdit")->setText(QStringLiteral("Z9"));
        OkOf(dlg)->click();
    });
    form.on_btnAdd_clicked();
    // The new task gets the default province, so plate "Z9" is stored as "京Z9".
    QTRY_COMPARE(Column(TableOf(form), 1), (QStringList{"Gate", "Added"}));
    QCOMPARE(Column(TableOf(form), 2).value(1), QStringLiteral("京Z9"));

    // Editing opens the same dialog with the row's task filled in, and cancelling leaves the
    // stored name unchanged.
    FaceFixture::WhenShown<VehicleConfigDlg>([&seen](VehicleConfigDlg* dlg) {
        seen << dlg->windowTitle() + ": " + Child<QLineEdit>(dlg, "oNameEdit")->text();
        Child<QPushButton>(dlg, "btnCancel")->click();
    });
    RowButton(TableOf(form), 0, 0)->click();
    QCOMPARE(seen, (QStringList{"Add Monitoring Task", "Edit Monitoring Task: Gate"}));
    QCOMPARE(Stored(id).name, std::string("Gate"));
}

void TstVehicleConfig::editorAddsAndShowsChecksInOrder()
{
    const QDate before = QDate::currentDate();
    // Id -1 opens the editor for a new task.
    VehicleConfigDlg dlg(-1, nullptr);
    const QList<CustomDateTimeEdit*> times = TimesOf(&dlg);
    QCOMPARE(times.size(), 2);
    auto* start = times.at(0);
    // The day the dialog was built on: a midnight may pass while it is built.
    const QDate today = start->dateTime().date();
    QVERIFY(today == before || today == before.addDays(1));
    // A new task starts at midnight of the current day.
    QCOMPARE(start->dateTime(), QDateTime(today, QTime(0, 0)));
    QCOMPARE(start->displayFormat(), QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    auto* causes = Child<QComboBox>(&dlg, "reasonBox");
    QStringList causeItems;
    for (int i = 0; i < causes->count(); ++i)
        causeItems << QStringLiteral("%1 %2").arg(causes->itemData(i).toInt()).arg(causes->itemText(i));
    QCOMPARE(causeItems,
             (QStringList{"0 Robbed Vehicle", "1 Stolen Vehicle", "2 Suspect Vehicle",
                          "3 Traffic Violation", "4 Emergency Control"}));
    auto* provinces = Child<QComboBox>(&dlg, "PlateNumBox");
    QCOMPARE(provinces->currentText(), QStringLiteral("京"));
    QCOMPARE(Child<QLineEdit>(&dlg, "oNameEdit")->maxLength(), 20);

    // Each OK click reveals the next problem in the fixed order. The empty cause comes from
    // setting index -1, and equal start and end give the time message. None of these accepts the
    // dialog.
    auto* ok = OkOf(&dlg);
    ok->click();
    Child<QLineEdit>(&dlg, "oNameEdit")->setText(QStringLiteral("Night 夜"));
    ok->click();
    Child<QLineEdit>(&dlg, "PlateNumEdit")->setText(QStringLiteral("B12345"));
    causes->setCurrentIndex(-1);
    ok->click();
    causes->setCurrentIndex(3);
    times.at(1)->setDateTime(times.at(0)->dateTime());
    ok->click();
    QCOMPARE(m_messages->TakeTyped(),
             (QStringList{"0: Please enter the task name.", "0: Please enter the plate number.",
                          "0: Please select a cause.",
                          "0: The start time should be earlier than the end time."}));
    QCOMPARE(dlg.result(), 0);

    // The end is set to 23:59:59 of the same day, so the start is earlier and the save goes
    // through with province 沪.
    times.at(1)->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    provinces->setCurrentIndex(provinces->findText(QStringLiteral("沪")));
    ok->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    std::list<CVehicleTaskInfo> tasks;
    QCOMPARE(Svc()->VehicleGetTaskList(tasks), 0);
    QCOMPARE(tasks.size(), size_t(1));
    const CVehicleTaskInfo& t = tasks.front();
    // New tasks are stored enabled, with the combo's item data as the cause and the plate made of
    // province plus number.
    QCOMPARE(t.state, 1);
    QCOMPARE(t.cause, 3);
    QCOMPARE(QString::fromStdString(t.name), QStringLiteral("Night 夜"));
    QCOMPARE(QString::fromStdString(t.plateNo), QStringLiteral("沪B12345"));
    QCOMPARE(qint64(t.startTime), QDateTime(today, QTime(0, 0)).toSecsSinceEpoch());
    QVERIFY(t.photo.isEmpty());

    // The library's refusal keeps the dialog open with its text.
    VehicleConfigDlg second(-1, nullptr);
    // A new dialog already has a cause and valid times, so a name and plate are enough to reach
    // the library call that fails here.
    Child<QLineEdit>(&second, "oNameEdit")->setText(QStringLiteral("x"));
    Child<QLineEdit>(&second, "PlateNumEdit")->setText(QStringLiteral("C1"));
    SvcTest::FailNext("VehicleAddTaskInfo", SVC_ERR_DB_OPERATE);
    OkOf(&second)->click();
    QCOMPARE(m_messages->TakeTyped(), QStringList{"0: " + ErrText(SVC_ERR_DB_OPERATE)});
    QCOMPARE(second.result(), 0);
}

void TstVehicleConfig::plateValidator_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("acceptable");
    // The number part starts with a capital letter and may have up to seven letters and digits.
    // Any small letter, even a later one, is refused.
    QTest::newRow("one capital") << "A" << true;
    QTest::newRow("seven") << "AB12345" << true;
    QTest::newRow("digit first") << "1AB" << false;
    QTest::newRow("small letter") << "a12" << false;
    QTest::newRow("small later") << "A1b" << false;
}

void TstVehicleConfig::plateValidator()
{
    QFETCH(QString, number);
    QFETCH(bool, acceptable);
    VehicleConfigDlg dlg(-1, nullptr);
    auto* edit = Child<QLineEdit>(&dlg, "PlateNumEdit");
    QCOMPARE(edit->maxLength(), 7);
    int pos = 0;
    QCOMPARE(edit->validator()->validate(number, pos) == QValidator::Acceptable, acceptable);
}

// A disabled task with an empty plate: the form goes on past the plate, and a save keeps the
// state, the photo and the library's reserved text.
void TstVehicleConfig::editingKeepsWhatTheFormDoesNotShow()
{
    // Disabled, with an empty plate, a photo, reserved text and cause 4. The dialog preselects
    // combo index 4 for cause 4 and shows the remark.
    CVehicleTaskInfo stored = Task("Paused", "", 0);
    stored.photo = Png(320, 200);
    stored.reserved = "library's own";
    stored.cause = 4;
    const int id = SvcTest::AddVehicleTask(stored);
    VehicleConfigDlg dlg(id, nullptr);
    QCOMPARE(Child<QComboBox>(&dlg, "reasonBox")->currentIndex(), 4);
    QCOMPARE(Child<QTextEdit>(&dlg, "discript_textEdit")->toPlainText(), QStringLiteral("remark 注"));
    Child<QLineEdit>(&dlg, "PlateNumEdit")->setText(QStringLiteral("A7"));
    OkOf(&dlg)->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // Only the id and the plate differ from what was stored. The empty plate gave no province, so
    // the default 京 is put in front of "A7", while the state, photo and reserved text stay as they
    // were.
    CVehicleTaskInfo expected = stored;
    expected.id = id;
    expected.plateNo = "京A7";
    QCOMPARE(Stored(id), expected);

    // A cause outside the list selects none, and the save stops there.
    CVehicleTaskInfo odd = Task("Odd", "京A1");
    odd.cause = 9;
    // Cause 9 selects no combo item (index -1), so OK stops with the cause message.
    VehicleConfigDlg oddDlg(SvcTest::AddVehicleTask(odd), nullptr);
    QCOMPARE(Child<QComboBox>(&oddDlg, "reasonBox")->currentIndex(), -1);
    OkOf(&oddDlg)->click();
    QCOMPARE(m_messages->TakeTyped(), QStringList{"0: Please select a cause."});

    // An unknown task opens with the library's text.
    VehicleConfigDlg unknown(9999, nullptr);
    QCOMPARE(m_messages->TakeTyped(), QStringList{"0: " + ErrText(SVC_ERR_NOT_FOUND)});
    QCOMPARE(unknown.windowTitle(), QStringLiteral("Edit Monitoring Task"));
}

void TstVehicleConfig::unknownProvinceRoundTrips()
{
    // 港 is not in the province list.
    const int id = SvcTest::AddVehicleTask(Task("Visitor", "港A12345"));
    VehicleConfigDlg dlg(id, nullptr);
    auto* provinces = Child<QComboBox>(&dlg, "PlateNumBox");
    QCOMPARE(provinces->currentText(), QStringLiteral("港"));
    // A province not in the list is appended as the last item and selected, so saving unchanged
    // writes the plate back as it was.
    QCOMPARE(provinces->findText(QStringLiteral("港")), provinces->count() - 1);
    QCOMPARE(Child<QLineEdit>(&dlg, "PlateNumEdit")->text(), QStringLiteral("A12345"));
    OkOf(&dlg)->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(Stored(id).plateNo, std::string("港A12345"));
}

void TstVehicleConfig::emptyProvinceList()
{
    // With no provinces the combo stays empty, and the plate is saved as the number alone, "K88".
    SvcTest::SetPlateProvinces({});
    VehicleConfigDlg dlg(-1, nullptr);
    QCOMPARE(Child<QComboBox>(&dlg, "PlateNumBox")->count(), 0);
    Child<QLineEdit>(&dlg, "oNameEdit")->setText(QStringLiteral("Bare"));
    Child<QLineEdit>(&dlg, "PlateNumEdit")->setText(QStringLiteral("K88"));
    OkOf(&dlg)->click();
    std::list<CVehicleTaskInfo> tasks;
    Svc()->VehicleGetTaskList(tasks);
    QCOMPARE(tasks.size(), size_t(1));
    QCOMPARE(tasks.front().plateNo, std::string("K88"));
}

void TstVehicleConfig::storedPhotos()
{
    CVehicleTaskInfo withPhoto = Task("Photo", "京A1");
    withPhoto.photo = Png(320, 200);
    VehicleConfigDlg shown(SvcTest::AddVehicleTask(withPhoto), nullptr);
    auto* label = shown.findChild<ClickedLabel*>();
    // The photo decodes off the UI thread, so the label only becomes visible once decoding is
    // done. The add tile ("widget") is hidden once a photo shows.
    QTRY_VERIFY(label->isVisibleTo(&shown)); // decoded off the UI thread
    QVERIFY(!Child<QWidget>(&shown, "widget")->isVisibleTo(&shown));
    const QImage framed = label->pixmap(Qt::ReturnByValue).toImage();
    // 320 x 200 is framed to width 160, giving a height of 200 * 160 / 320 = 100. The left edge is
    // the grey (210, 210, 210) frame and the centre is the picture's own dark blue.
    QCOMPARE(framed.size(), QSize(160, 100));
    QCOMPARE(QColor(framed.pixel(0, 50)), QColor(210, 210, 210));
    QCOMPARE(QColor(framed.pixel(80, 50)), QColor(Qt::darkBlue));

    // Bytes that do not decode show the tile and go back unchanged.
    CVehicleTaskInfo broken = Task("Broken", "京A2");
    // Bytes that cannot be decoded keep the label hidden and the add tile shown, and saving writes
    // them back byte for byte.
    broken.photo = QByteArray("not a picture");
    const int id = SvcTest::AddVehicleTask(broken);
    VehicleConfigDlg tile(id, nullptr);
    QVERIFY(!tile.findChild<ClickedLabel*>()->isVisibleTo(&tile));
    QVERIFY(Child<QWidget>(&tile, "widget")->isVisibleTo(&tile));
    OkOf(&tile)->click();
    QCOMPARE(tile.result(), int(QDialog::Accepted));
    QCOMPARE(Stored(id).photo, broken.photo);
}

void TstVehicleConfig::choosingAPhoto()
{
    // Writes the bytes into the temporary folder and returns the path; the open and write results
    // are not checked.
    const auto write = [this](const char* name, const QByteArray& bytes) {
        const QString path = m_dir.filePath(QLatin1String(name));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    };
    // A 200 x 100 PNG padded with zero bytes to exactly kPhotoMaxBytes. "over" adds one byte,
    // "huge" declares 10000 x 10000 (100 megapixels), and "text" is no picture at all.
    QByteArray limit = Png(200, 100);
    limit.append(QByteArray(int(VehicleTaskRules::kPhotoMaxBytes) - limit.size(), '\0'));
    const QString atLimit = write("limit.png", limit);
    const QString over = write("over.png", limit + QByteArray(1, '\0'));
    const QString huge = write("huge.png", PngHeaderOnly(10000, 10000));
    const QString text = write("text.png", "not a picture");

    VehicleConfigDlg dlg(-1, nullptr);
    Child<QLineEdit>(&dlg, "oNameEdit")->setText(QStringLiteral("Photo"));
    Child<QLineEdit>(&dlg, "PlateNumEdit")->setText(QStringLiteral("P1"));
    auto* label = dlg.findChild<ClickedLabel*>();
    {
        // The chooser hook lives only for this block, long enough for the emit that asks for a
        // file.
        ChosenFile chosen(atLimit);
        emit Child<MapPicAdd>(&dlg, "widget")->pressAddPic();
    }
    // Read and decoded off the UI thread: shown once done.
    QVERIFY(label->pixmap(Qt::ReturnByValue).isNull());
    QTRY_COMPARE(label->pixmap(Qt::ReturnByValue).size(), QSize(160, 80));
    QStringList refusals;
    // Clicking the label chooses again. The oversize and the megapixel files are each refused with
    // a message, while an empty path means cancelled and shows nothing, so nothing is waited for.
    for (const QString& refused : {over, huge, QString()}) {
        ChosenFile chosen(refused);
        emit label->Clicked();
        if (!refused.isEmpty()) {
            QTRY_VERIFY(!m_messages->typed.isEmpty());
            refusals << m_messages->TakeTyped();
        }
    }
    QCOMPARE(refusals,
             (QStringList{"0: Oversize file. Please use image under 2 M.",
                          "0: The picture is too large. Please use an image of at most 64 "
                          "megapixels."}));
    // The refusals keep the photo chosen before, and the save stores its padded bytes exactly.
    QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), QSize(160, 80));
    OkOf(&dlg)->click();
    std::list<CVehicleTaskInfo> tasks;
    Svc()->VehicleGetTaskList(tasks);
    QCOMPARE(tasks.front().photo, limit);

    // A file that is no picture leaves no photo and an empty label that still takes clicks.
    VehicleConfigDlg other(-1, nullptr);
    {
        ChosenFile chosen(text);
        emit Child<MapPicAdd>(&other, "widget")->pressAddPic();
    }
    // A file that is no picture still shows the label, with no pixmap, and the task is saved with
    // an empty photo.
    auto* empty = other.findChild<ClickedLabel*>();
    QTRY_VERIFY(empty->isVisibleTo(&other));
    QVERIFY(empty->pixmap(Qt::ReturnByValue).isNull());
    Child<QLineEdit>(&other, "oNameEdit")->setText(QStringLiteral("None"));
    Child<QLineEdit>(&other, "PlateNumEdit")->setText(QStringLiteral("N1"));
    OkOf(&other)->click();
    tasks.clear();
    Svc()->VehicleGetTaskList(tasks);
    // tasks.back() is the task just saved by this second dialog.
    QCOMPARE(tasks.back().photo, QByteArray());
}

// A FIFO froze the dialog for good: no chosen file is opened before it is known to be a
// regular file of at most 2 MB.
void TstVehicleConfig::refusedPhotoFiles_data()
{
    using ChosenFiles::Kind;
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("a FIFO") << Kind::Fifo << "0: Please select a regular file.";
    QTest::newRow("a folder") << Kind::Folder << "0: Please select a regular file.";
    // A regular file one byte over the limit gets the size message instead of the regular-file
    // message.
    QTest::newRow("over 2 MB") << Kind::File << "0: Oversize file. Please use image under 2 M.";
}

void TstVehicleConfig::refusedPhotoFiles()
{
    QFETCH(ChosenFiles::Kind, kind);
    QFETCH(QString, message);
    // Each data row gets its own path in the temporary folder, named after its tag.
    const QString path =
        m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".png"));
    // ChosenFiles::Make creates the entry of the given kind at the path, passing the PNG bytes and
    // the size of one byte over the limit.
    QVERIFY(ChosenFiles::Make(kind, path, Png(20, 10), VehicleTaskRules::kPhotoMaxBytes + 1));
    VehicleConfigDlg dlg(-1, nullptr);
    {
        ChosenFile chosen(path);
        emit Child<MapPicAdd>(&dlg, "widget")->pressAddPic();
    }
    // The refusal comes asynchronously. Afterwards no photo label shows and the add tile stays
    // visible.
    QTRY_VERIFY(!m_messages->typed.isEmpty());
    QCOMPARE(m_messages->TakeTyped(), QStringList{message});
    QVERIFY(!dlg.findChild<ClickedLabel*>()->isVisibleTo(&dlg));
    QVERIFY(Child<QWidget>(&dlg, "widget")->isVisibleTo(&dlg));
}

void TstVehicleConfig::clickedLabel()
{
    ClickedLabel label;
    QSignalSpy clicked(&label, &ClickedLabel::Clicked);
    // A release of either the right or the left button emits Clicked, so the count is 2.
    QTest::mouseRelease(&label, Qt::RightButton);
    QTest::mouseRelease(&label, Qt::LeftButton);
    QCOMPARE(clicked.count(), 2);
    // Entering shows a 2 px grey border and leaving sets the border width back to 0.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&label, &enter);
    QCOMPARE(label.styleSheet(),
             QStringLiteral("border-width: 2px;border-style: solid;border-color: #b0b0b0;"));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&label, &leave);
    QCOMPARE(label.styleSheet(), QStringLiteral("border-width: 0px;"));
}

} // namespace vehicle_tst_vehicle_config

OMNILO_TEST_MAIN(vehicle_tst_vehicle_config::TstVehicleConfig)
#include "tst_vehicle_config.moc"
