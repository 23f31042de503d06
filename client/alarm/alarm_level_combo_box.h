#pragma once

#include <QComboBox>
#include <QList>

class CustomCheck;
class QLineEdit;
class QListWidget;

// A drop-down of the five alarm levels with "Select All"; its field lists the checked
// levels as "1; 2; ".
class AlarmLevelComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit AlarmLevelComboBox(QWidget* parent);

    void GetCheckedLevels(QList<int>& levels) const;
    void UpdateText();

public slots:
    void OncheckAll(bool checked);
    void OnCheckStateChanged();

private:
    template<class Fn>
    void forEachLevel(Fn fn) const;

    CustomCheck* m_selectAll; // child
    QListWidget* m_list;      // child
    QLineEdit* m_edit;        // child
};
