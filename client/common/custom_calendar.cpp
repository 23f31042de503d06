/*
 * A date picker built on the form's day grid. The year and month button texts in the title row
 * hold the page the picker stands on: they are set from the grid's page changes and read back by
 * GetCurrentPage. The twelve grid buttons show either the month names or twelve years, chosen by
 * m_page; a pick writes the title text, returns to the day page and moves the grid there. The day
 * grid is kept to 2001 through 2036, split into three year pages of twelve years. The mode decides
 * whether a day click is emitted, whether the picker hides, and whether a time row with OK is
 * shown.
 */
#include "common/custom_calendar.h"

#include "ui_custom_calendar.h"

#include "base/sys_log.h"

namespace {

// The day grid's range; SetDateTimeInRange and the day page's previous and next buttons keep to
// it.
const int kFirstYear = 2001;
const int kLastYear = 2036;
// The month page may step past the day grid's range, up to this year.
const int kLastMonthPageYear = 2048;
// Three pages of twelve years cover 2001 to 2036 exactly.
const int kYearPageCount = 3;

} // namespace

CustomCalendar::CustomCalendar(QWidget* parent) : QWidget(parent), m_ui(new Ui::CustomCalendar)
{
    m_ui->setupUi(this);
    setMouseTracking(true);
    m_monthNames = QStringList{tr("Jan"), tr("Feb"), tr("Mar"), tr("Apr"), tr("May"), tr("Jun"),
                               tr("Jul"), tr("Aug"), tr("Sep"), tr("Oct"), tr("Nov"), tr("Dec")};
    const QDate selected = m_ui->calendarWidget->selectedDate();
    // Called directly because the grid's page-change signal is not connected yet, so the title
    // texts start from the grid's initially selected date.
    OnCurCalendarPageChanged(selected.year(), selected.month());
    ConnectForm();
    RenameForStyle();
    ShowWeekdayNames();
    // The picker starts on the day page with no time row; SetMode changes both.
    m_ui->frameTime->hide();
    m_ui->frameMonthYear->hide();
}

CustomCalendar::~CustomCalendar()
{
    delete m_ui;
}

void CustomCalendar::ConnectForm()
{
    connect(m_ui->btnPre, &QPushButton::clicked, this, &CustomCalendar::OnBtnPreClicked);
    connect(m_ui->btnNext, &QPushButton::clicked, this, &CustomCalendar::OnBtnNextClicked);
    CalendarPlayback* grid = m_ui->calendarWidget;
    connect(grid, &QCalendarWidget::currentPageChanged, this,
            &CustomCalendar::OnCurCalendarPageChanged);
    connect(grid, &QCalendarWidget::selectionChanged, this,
            &CustomCalendar::OnCalendarSelectionChanged);
    connect(grid, &QCalendarWidget::clicked, this, &CustomCalendar::OnCalendarDateClicked);
    connect(m_ui->btnYear, &QPushButton::clicked, this, &CustomCalendar::OnBtnYearClick);
    connect(m_ui->btnMonth, &QPushButton::clicked, this, &CustomCalendar::OnBtnMonthClick);
    connect(m_ui->btnOk, &QPushButton::clicked, this, &CustomCalendar::OnBtnOkClick);
    // Slot i handles button i + 1, in the same order in which GridButtons returns the buttons.
    void (CustomCalendar::*const gridSlots[kGridButtonCount])() = {
        &CustomCalendar::OnBtn1Click, &CustomCalendar::OnBtn2Click,  &CustomCalendar::OnBtn3Click,
        &CustomCalendar::OnBtn4Click, &CustomCalendar::OnBtn5Click,  &CustomCalendar::OnBtn6Click,
        &CustomCalendar::OnBtn7Click, &CustomCalendar::OnBtn8Click,  &CustomCalendar::OnBtn9Click,
        &CustomCalendar::OnBtn10Click, &CustomCalendar::OnBtn11Click, &CustomCalendar::OnBtn12Click,
    };
    const auto buttons = GridButtons();
    for (int i = 0; i < kGridButtonCount; ++i)
        connect(buttons[i], &QPushButton::clicked, this, gridSlots[i]);
}

// The style sheet addresses these names.
void CustomCalendar::RenameForStyle()
{
    m_ui->oFrameDateTitle->setObjectName(QStringLiteral("oFrameYearMonthInCalendar"));
    m_ui->btnPre->setObjectName(QStringLiteral("btnMonthPrevious"));
    m_ui->btnYear->setObjectName(QStringLiteral("btnYearInCalendar"));
    m_ui->btnMonth->setObjectName(QStringLiteral("btnMonthInCalendar"));
    m_ui->btnNext->setObjectName(QStringLiteral("btnMonthNext"));
    m_ui->frameMonthYear->setObjectName(QStringLiteral("PanelBackgroud5"));
    const auto buttons = GridButtons();
    for (QPushButton* button : buttons)
        button->setObjectName(QStringLiteral("BtnCustomDate"));
    m_ui->oFrameWeek->setObjectName(QStringLiteral("oFrameWeekInCalendar"));
    m_ui->frameTime->setObjectName(QStringLiteral("PanelBackground8"));
}

// The labels follow the grid's columns, whatever day the locale starts the week with.
void CustomCalendar::ShowWeekdayNames()
{
    const QStringList names{tr("Mon"), tr("Tue"), tr("Wed"), tr("Thu"),
                            tr("Fri"), tr("Sat"), tr("Sun")};
    QLabel* const labels[] = {m_ui->label_sun, m_ui->label_mon, m_ui->label_tue, m_ui->label_wed,
                              m_ui->label_thu, m_ui->label_fri, m_ui->label_sat};
    const int first = m_ui->calendarWidget->firstDayOfWeek();
    // The k-th label gets the day first + k. With the week starting on Sunday (7), k = 0 gives 6 %
    // 7 = 6, Sun, and k = 1 gives 7 % 7 = 0, Mon.
    for (int k = 0; k < 7; ++k)
        labels[k]->setText(names.at((first - 1 + k) % 7));
}

QDate CustomCalendar::selectedDate() const
{
    return m_ui->calendarWidget->selectedDate();
}

void CustomCalendar::SetDateTime(const QDateTime& dt)
{
    m_ui->calendarWidget->setCurrentPage(dt.date().year(), dt.date().month());
    m_ui->calendarWidget->setSelectedDate(dt.date());
    m_ui->timeEdit->setTime(dt.time());
}

void CustomCalendar::SetDateTimeInRange(QDateTime dt)
{
    if (dt.date().year() < kFirstYear || dt.date().year() > kLastYear)
        dt = QDateTime(QDate::currentDate(), QTime(0, 0));
    SetDateTime(dt);
}

void CustomCalendar::GetCurrentPage(int& year, int& month)
{
    // The page is read from the title texts, not from the grid. On the month or year page it
    // therefore includes a year or month that was picked or stepped but not yet applied to the
    // grid.
    year = m_ui->btnYear->text().toInt();
    month = MonthFromText(m_ui->btnMonth->text());
}

void CustomCalendar::SetRecMonthResult(const CRecMonthResult& result)
{
    m_ui->calendarWidget->SetRecMonthResult(result);
}

void CustomCalendar::ClearRecMonthResult()
{
    m_ui->calendarWidget->ClearRecMonthResult();
}

void CustomCalendar::SetMode(int mode)
{
    m_mode = mode;
    // Every mode starts on the day page without the time row. Only the date-time mode adds the
    // row, and only the month mode switches to the filled month page.
    ShowDayPage();
    m_ui->frameTime->hide();
    if (m_mode == ModeDateTime) {
        m_ui->frameTime->show();
    } else if (m_mode == ModeMonth) {
        ShowGridPage(MonthPage);
        FillMonthPage();
    }
}

void CustomCalendar::SetTimeFormat(int format)
{
    switch (format) {
    // Formats 1 and 2 also drop the seconds, or the minutes and seconds; any other value shows
    // hours, minutes and seconds.
    case 1: m_ui->timeEdit->setDisplayFormat(QStringLiteral("HH:mm")); break;
    case 2: m_ui->timeEdit->setDisplayFormat(QStringLiteral("HH")); break;
    default: m_ui->timeEdit->setDisplayFormat(QStringLiteral("HH:mm:ss")); break;
    }
}

void CustomCalendar::SetTimeRowVisible(bool visible)
{
    m_ui->frameTime->setVisible(visible);
}

void CustomCalendar::ShowGridPage(int page)
{
    m_page = page;
    m_ui->frameMonth->hide();
    m_ui->frameMonthYear->show();
}

void CustomCalendar::ShowDayPage()
{
    m_page = DayPage;
    m_ui->frameMonthYear->hide();
    m_ui->frameMonth->show();
}

bool CustomCalendar::CanShowPreviousMonth()
{
    int year = 0;
    int month = 0;
    GetCurrentPage(year, month);
    // Stepping back stops at January of 2001, or at any earlier January.
    return !(month == 1 && year <= kFirstYear);
}

bool CustomCalendar::IsLastMonth()
{
    int year = 0;
    int month = 0;
    GetCurrentPage(year, month);
    return month == 12 && year >= kLastYear;
}

void CustomCalendar::OnBtnPreClicked()
{
    if (m_page == DayPage) {
        if (CanShowPreviousMonth())
            m_ui->calendarWidget->showPreviousMonth();
    } else if (m_page == MonthPage) {
        // On the month page the arrows step only the year text, from 2001 up to 2048; the grid
        // moves only once a month is picked.
        const int year = m_ui->btnYear->text().toInt();
        if (year > kFirstYear)
            m_ui->btnYear->setText(QString::number(year - 1));
    } else {
        // On the year page the arrows move to the neighbouring page of twelve years.
        StepGridPage(-1);
    }
}

void CustomCalendar::OnBtnNextClicked()
{
    if (m_page == DayPage) {
        if (!IsLastMonth())
            m_ui->calendarWidget->showNextMonth();
    } else if (m_page == MonthPage) {
        const int year = m_ui->btnYear->text().toInt();
        if (year < kLastMonthPageYear)
            m_ui->btnYear->setText(QString::number(year + 1));
    } else {
        StepGridPage(1);
    }
}

void CustomCalendar::StepGridPage(int step)
{
    // The first button's year tells which page is shown. For example, 2013 gives page 1, and a
    // step of 1 then fills 2025 to 2036. A step past page 0 or page 2 is rejected by FillYearPage,
    // and the buttons keep their texts.
    FillYearPage(YearPageOf(m_ui->btn_1->text().toInt()) + step);
}

void CustomCalendar::OnCurCalendarPageChanged(int year, int month)
{
    m_ui->btnYear->setText(QString::number(year));
    // value gives an empty text for a month outside 1 to 12 instead of failing.
    m_ui->btnMonth->setText(m_monthNames.value(month - 1));
    emit currentpage_changed(year, month);
}

void CustomCalendar::OnCalendarSelectionChanged()
{
    emit selection_changed(selectedDate());
}

void CustomCalendar::OnCalendarDateClicked(QDate date)
{
    // In the date-time mode a day click only selects; the choice reaches the owner through OK.
    if (m_mode == ModeDateTime)
        return;
    emit calendar_clicked(date);
    if (m_mode == ModeHideOnClick || m_mode == ModeMonth)
        hide();
}

void CustomCalendar::OnBtnYearClick()
{
    ShowGridPage(YearPage);
    FillYearPage(YearPageOf(m_ui->btnYear->text().toInt()));
}

void CustomCalendar::OnBtnMonthClick()
{
    ShowGridPage(MonthPage);
    FillMonthPage();
}

void CustomCalendar::OnBtnOkClick()
{
    emit selected_datetime(QDateTime(selectedDate(), m_ui->timeEdit->time()));
    hide();
}

void CustomCalendar::OnBtn1Click() { OnGridButton(m_ui->btn_1->text()); }
void CustomCalendar::OnBtn2Click() { OnGridButton(m_ui->btn_2->text()); }
void CustomCalendar::OnBtn3Click() { OnGridButton(m_ui->btn_3->text()); }
void CustomCalendar::OnBtn4Click() { OnGridButton(m_ui->btn_4->text()); }
void CustomCalendar::OnBtn5Click() { OnGridButton(m_ui->btn_5->text()); }
void CustomCalendar::OnBtn6Click() { OnGridButton(m_ui->btn_6->text()); }
void CustomCalendar::OnBtn7Click() { OnGridButton(m_ui->btn_7->text()); }
void CustomCalendar::OnBtn8Click() { OnGridButton(m_ui->btn_8->text()); }
void CustomCalendar::OnBtn9Click() { OnGridButton(m_ui->btn_9->text()); }
void CustomCalendar::OnBtn10Click() { OnGridButton(m_ui->btn_10->text()); }
void CustomCalendar::OnBtn11Click() { OnGridButton(m_ui->btn_11->text()); }
void CustomCalendar::OnBtn12Click() { OnGridButton(m_ui->btn_12->text()); }

void CustomCalendar::OnGridButton(const QString& text)
{
    if (text.isEmpty())
        return;
    // On the month page the button holds a month name, on the year page a year; the other title
    // text keeps its value.
    if (m_page == MonthPage)
        m_ui->btnMonth->setText(text);
    else
        m_ui->btnYear->setText(text);
    ShowDayPage();
    int year = 0;
    int month = 0;
    GetCurrentPage(year, month);
    // When the page differs, moving the grid emits a page change, and OnCurCalendarPageChanged
    // then rewrites both title texts from the grid.
    m_ui->calendarWidget->setCurrentPage(year, month);
    if (m_mode == ModeMonth) {
        // The month mode answers with the first day of the picked month at midnight.
        emit selected_datetime(QDateTime(QDate(year, month, 1), QTime(0, 0)));
        hide();
    }
}

int CustomCalendar::YearPageOf(int year)
{
    // Example: 2020 is below 2001 + 24 = 2025 but at least 2013, so it lies on page 1; any year
    // from 2025 on, 2040 included, gives page 2.
    if (year >= kFirstYear + 2 * kGridButtonCount)
        return 2;
    if (year >= kFirstYear + kGridButtonCount)
        return 1;
    // A year before 2001 is logged and still falls back to page 0.
    if (year < kFirstYear)
        OMNILO_LOG(4, QStringLiteral("Invalid year [%1]").arg(year));
    return 0;
}

void CustomCalendar::FillYearPage(int page)
{
    if (page < 0 || page >= kYearPageCount) {
        OMNILO_LOG(3, QStringLiteral("Invalid year page [%1]").arg(page));
        return;
    }
    const auto buttons = GridButtons();
    for (int i = 0; i < kGridButtonCount; ++i)
        buttons[i]->setText(QString::number(kFirstYear + page * kGridButtonCount + i));
}

void CustomCalendar::FillMonthPage()
{
    const auto buttons = GridButtons();
    for (int i = 0; i < kGridButtonCount; ++i)
        buttons[i]->setText(m_monthNames.at(i));
}

std::array<QPushButton*, CustomCalendar::kGridButtonCount> CustomCalendar::GridButtons() const
{
    return {m_ui->btn_1, m_ui->btn_2, m_ui->btn_3, m_ui->btn_4,  m_ui->btn_5,  m_ui->btn_6,
            m_ui->btn_7, m_ui->btn_8, m_ui->btn_9, m_ui->btn_10, m_ui->btn_11, m_ui->btn_12};
}

int CustomCalendar::MonthFromText(const QString& text)
{
    // The names are the translated texts set in the constructor, so the match follows the same
    // translation.
    const int index = m_monthNames.indexOf(text);
    if (index >= 0)
        return index + 1;
    OMNILO_LOG(3, QStringLiteral("Invalid month [%1]").arg(text));
    // An unknown text is logged and read as January.
    return 1;
}
