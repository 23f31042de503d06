#pragma once

#include <QComboBox>

class QTreeWidget;

// The search kind of the playback page: a combo box whose pop-up is a two-level tree, so
// that a group (events, VCA) and each of its kinds can be chosen. Values in the user role.
class RcdTypeComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit RcdTypeComboBox(QWidget* parent = nullptr);

    QTreeWidget* tree() const { return m_tree; }
    // The value of the current item; 0 when none.
    int currentValue() const;
    // Makes the item of this value current; false when there is none.
    bool selectValue(int value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill();
    void setCurrentItem(const QModelIndex& index);
    void choose(const QModelIndex& index);

    QTreeWidget* m_tree; // owned, child
};
