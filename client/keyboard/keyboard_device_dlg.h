#pragma once

#include "base/dialog_ex.h"

#include <memory>

class KeyboardGroupCache;
class TreeModel;

namespace Ui {
class Keyboard_Device_Dlg;
}

// "Add Item" of the camera table: the device groups with their cameras that have no
// keyboard number yet; OK hands the checked cameras to the library, the last checked first.
// The groups come from the page's cache when it hands one over.
class Keyboard_Device_Dlg : public DialogEx
{
    Q_OBJECT

public:
    explicit Keyboard_Device_Dlg(QWidget* parent, KeyboardGroupCache* groups = nullptr);
    ~Keyboard_Device_Dlg() override;

    void InitTree();

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_Filter(const QString& text);

private:
    Ui::Keyboard_Device_Dlg* ui; // owned
    TreeModel* m_model;          // owned
    std::unique_ptr<KeyboardGroupCache> m_ownGroups; // without the page's
    KeyboardGroupCache* m_groups;                    // not owned, or m_ownGroups
    QString m_keyword;
};
