#pragma once

#include <QComboBox>

class QTreeWidget;

// The alarm types as a tree by alarm group, from which a whole group or one type is picked;
// each entry's user data is its group or type id ("All": 1202).
class AlarmTypeComboBox : public QComboBox
{
    Q_OBJECT
public:
    static const int kAllTypes = 1202;

    explicit AlarmTypeComboBox(QWidget* parent);

    // With "All" first and without the types that report an alarm's end.
    void setAllItemVisible(bool visible);
    QTreeWidget* tree() const { return m_tree; }

private:
    void fillTypes();

    QTreeWidget* m_tree; // child
    bool m_allItemVisible = false;
};
