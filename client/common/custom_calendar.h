#pragma once

#include <QDateTime>
#include <QStringList>
#include <QWidget>

#include <array>

class QPushButton;

struct CRecMonthResult;

namespace Ui {
class CustomCalendar;
}

// The date picker: a title row (previous, year, month, next) over the day page, a page of
// the twelve months or a page of twelve years, and in mode 2 a time row with OK.
// Embedded in panels or shown as a pop-up by its owner.
class CustomCalendar : public QWidget
{
    Q_OBJECT

public:
    // Modes: 0 stays open on a day click, 1 hides after a day click, 2 picks date and
    // time and confirms with OK, 3 starts on the month page and hides after a pick.
    enum Mode { ModeStay = 0, ModeHideOnClick = 1, ModeDateTime = 2, ModeMonth = 3 };
    enum Page { DayPage = 0, MonthPage = 1, YearPage = 2 };
    static constexpr int kGridButtonCount = 12; // twelve months or twelve years

    explicit CustomCalendar(QWidget* parent = nullptr);
    ~CustomCalendar() override;

    QDate selectedDate() const;
    void SetDateTime(const QDateTime& dt);
    // Years outside the day grid's range fall back to today at midnight.
    void SetDateTimeInRange(QDateTime dt);
    void GetCurrentPage(int& year, int& month);
    void SetRecMonthResult(const CRecMonthResult& result);
    void ClearRecMonthResult();
    void SetMode(int mode);
    void SetTimeFormat(int format);
    void SetTimeRowVisible(bool visible);

    int mode() const { return m_mode; }
    int page() const { return m_page; }

signals:
    void selection_changed(QDate date);
    void calendar_clicked(QDate date);
    void selected_datetime(QDateTime dateTime);
    void currentpage_changed(int year, int month);

private slots:
    void OnBtnPreClicked();
    void OnBtnNextClicked();
    void OnCurCalendarPageChanged(int year, int month);
    void OnCalendarSelectionChanged();
    void OnCalendarDateClicked(QDate date);
    void OnBtnYearClick();
    void OnBtnMonthClick();
    void OnBtnOkClick();
    void OnBtn1Click();
    void OnBtn2Click();
    void OnBtn3Click();
    void OnBtn4Click();
    void OnBtn5Click();
    void OnBtn6Click();
    void OnBtn7Click();
    void OnBtn8Click();
    void OnBtn9Click();
    void OnBtn10Click();
    void OnBtn11Click();
    void OnBtn12Click();

private:
    void ConnectForm();
    void RenameForStyle();
    void ShowWeekdayNames();
    void ShowGridPage(int page);
    void ShowDayPage();
    bool CanShowPreviousMonth();
    bool IsLastMonth();
    void StepGridPage(int step);
    int YearPageOf(int year);
    void FillYearPage(int page);
    void FillMonthPage();
    int MonthFromText(const QString& text);
    void OnGridButton(const QString& text);
    std::array<QPushButton*, kGridButtonCount> GridButtons() const;

    Ui::CustomCalendar* m_ui; // owned
    QStringList m_monthNames;
    int m_mode = ModeStay;
    int m_page = DayPage;
};
