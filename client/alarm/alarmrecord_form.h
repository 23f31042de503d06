#pragma once

#include "base/page_form.h"

#include <QColor>

class QPainter;

namespace Ui {
class AlarmRecordForm;
}

// The alarm records page: latest alarms (tab 0) and the history (tab 1), and the texts of
// alarm codes that every alarm window shows.
class AlarmRecordForm : public PageForm
{
    Q_OBJECT
public:
    explicit AlarmRecordForm(QWidget* parent);
    ~AlarmRecordForm() override;

    void initPage() override;
    void setCurrentTab(int index);
    int currentTab() const;

    // The texts are kept in one static string per function, overwritten by the next call
    // (UI thread only): callers copy them at once.
    static const QString& AckStateText(bool acknowledged);
    static const QString& PictureStateText(int state);
    // The flag has no effect. 701 and 801 take the sub type's name from the library.
    static const QString& AlarmTypeText(bool device, int type, qint64 subType);
    static const QString& AlarmGroupText(int group);
    static const QString& AlarmLevelText(int level);
    static QColor AlarmLevelColor(int level);
    static int TextPixelWidth(QPainter* painter, const QString& text);
    static const QString& EmergencyBellText(int kind);

private:
    Ui::AlarmRecordForm* ui; // owned
};
