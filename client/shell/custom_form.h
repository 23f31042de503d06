#pragma once

#include "shell/btn_layout.h"
#include "base/page_form.h"

#include <QButtonGroup>

class IconBtn;
class ModuleBtn;
class QGridLayout;
class QWidget;

namespace Ui {
class CustomForm;
}

// The home page: the module buttons in a Common area of large buttons and a Basic row of
// small ones, arranged by dragging and kept per user.
class CustomForm : public PageForm
{
    Q_OBJECT
public:
    explicit CustomForm(QWidget* parent = nullptr);
    ~CustomForm() override;

    // Reads the logged-in user's arrangement; the areas follow at the next initPage.
    void LoadBtnLayout();
    // Writes the arrangement shown now for the logged-in user.
    void SaveBtnLayout();
    void initPage() override;

    // The main window opens a module when a button of either group is clicked.
    QButtonGroup* CommonGroup() const { return m_commonGroup; }
    QButtonGroup* BasicGroup() const { return m_basicGroup; }
    const BtnLayout::BtnList& CommonList() const { return m_commonList; }
    const BtnLayout::BtnList& BasicList() const { return m_basicList; }

private slots:
    void OnAddBtnToBaseFrame(PAGE_BTN_E id);
    void OnAddBtnToNormalFrame(PAGE_BTN_E id);
    void changeBaseBtnPos(PAGE_BTN_E id);
    void changeNormalBtnPos(PAGE_BTN_E id);

private:
    void RefreshBtnLayout();
    // The cursor in the frame's coordinates, those of the buttons' geometries.
    QPoint DropPoint(const QWidget* frame) const;
    // Index of the shown button under the cursor in that area, -1 for none.
    int CommonHit() const;
    int BasicHit() const;

    Ui::CustomForm* ui;                           // owned
    ModuleBtn* m_moduleBtns[PAGE_BTN_COUNT] = {}; // children
    IconBtn* m_iconBtns[PAGE_BTN_COUNT] = {};     // children
    QButtonGroup* m_commonGroup;                  // child
    QButtonGroup* m_basicGroup;                   // child
    BtnLayout::BtnList m_commonList;
    BtnLayout::BtnList m_basicList;
};
