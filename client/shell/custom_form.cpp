/*
 * Runs the home page's two button areas. One ModuleBtn and one IconBtn exist for every module, all
 * hidden, and RefreshBtnLayout shows only those named in m_commonList and m_basicList. The lists
 * are read from and written to the user state file through BtnLayout's Load and Join. Drops on the
 * two DropFrames change the lists through MoveInto or SwapWith, at a position found by testing the
 * cursor against the shown buttons, and each change lays the grids out again.
 */
#include "shell/custom_form.h"

#include "ui_custom_form.h"

#include "common/pop_info.h"
#include "shell/frame.h"
#include "shell/icon_btn.h"
#include "shell/module_btn.h"
#include "shell/user_state_file.h"

#include <QButtonGroup>
#include <QCursor>
#include <QSettings>

namespace {
// Keys inside the user's group of the state file; each value is module numbers joined by '_'.
const char kCommonKey[] = "Common_btn";
const char kBasicKey[] = "Base_btn";

// The geometries follow the list order, so an index found among them is also an index into the
// list.
template<class Button>
QList<QRect> Geometries(Button* const (&buttons)[PAGE_BTN_COUNT], const BtnLayout::BtnList& list)
{
    QList<QRect> geometries;
    for (PAGE_BTN_E id : list)
        geometries.append(buttons[id]->geometry());
    return geometries;
}
} // namespace

CustomForm::CustomForm(QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::CustomForm)
    , m_commonGroup(new QButtonGroup(this))
    , m_basicGroup(new QButtonGroup(this))
{
    ui->setupUi(this);
    ui->label_3->setObjectName(QStringLiteral("FlagLabel"));
    ui->label_4->setObjectName(QStringLiteral("FlagLabel"));
    // The group ids equal the module numbers, so a clicked button's id casts straight back to
    // PAGE_BTN_E.
    for (int i = 0; i < PAGE_BTN_COUNT; ++i) {
        const auto id = static_cast<PAGE_BTN_E>(i);
        m_moduleBtns[i] = new ModuleBtn(id, this);
        m_iconBtns[i] = new IconBtn(id, this);
        m_moduleBtns[i]->hide();
        m_iconBtns[i]->hide();
        m_commonGroup->addButton(m_moduleBtns[i], i);
        m_basicGroup->addButton(m_iconBtns[i], i);
    }
    connect(
        ui->NormalCentralFrameBg, &DropFrame::drop_start, this, &CustomForm::OnAddBtnToNormalFrame);
    connect(ui->NormalCentralFrameBg,
            &DropFrame::drop_start_changepos,
            this,
            &CustomForm::changeNormalBtnPos);
    connect(ui->BaseCentralFrameBg, &DropFrame::drop_start, this, &CustomForm::OnAddBtnToBaseFrame);
    connect(ui->BaseCentralFrameBg,
            &DropFrame::drop_start_changepos,
            this,
            &CustomForm::changeBaseBtnPos);
}

CustomForm::~CustomForm()
{
    delete ui;
}

void CustomForm::LoadBtnLayout()
{
    QSettings settings(UserStateFile::ConfigPath(), QSettings::IniFormat);
    settings.beginGroup(UserStateFile::GroupName());
    const QString common = settings.value(QLatin1String(kCommonKey)).toString();
    const QString basic = settings.value(QLatin1String(kBasicKey)).toString();
    settings.endGroup();
    // Modules the frame does not allow are dropped here, so they appear in neither area and are
    // left out of the next save.
    BtnLayout::Load(
        common,
        basic,
        [](int id) { return Frame::IsModuleAllowed(static_cast<PAGE_BTN_E>(id)) != 0; },
        m_commonList,
        m_basicList);
}

void CustomForm::SaveBtnLayout()
{
    QSettings settings(UserStateFile::ConfigPath(), QSettings::IniFormat);
    settings.beginGroup(UserStateFile::GroupName());
    settings.setValue(QLatin1String(kCommonKey), BtnLayout::Join(m_commonList));
    settings.setValue(QLatin1String(kBasicKey), BtnLayout::Join(m_basicList));
    settings.endGroup();
}

void CustomForm::initPage()
{
    RefreshBtnLayout();
}

void CustomForm::RefreshBtnLayout()
{
    // Every button is hidden and taken out of its grid first. Otherwise a module that changed
    // areas, or left the lists, would keep a stale cell.
    for (int i = 0; i < PAGE_BTN_COUNT; ++i) {
        m_moduleBtns[i]->hide();
        m_iconBtns[i]->hide();
        ui->grid1->removeWidget(m_moduleBtns[i]);
        ui->grid3->removeWidget(m_iconBtns[i]);
    }
    for (int i = 0; i < m_commonList.size(); ++i) {
        ModuleBtn* button = m_moduleBtns[m_commonList.at(i)];
        // Four buttons per row: the sixth entry (i = 5) lands in row 1, column 1.
        ui->grid1->addWidget(button, i / 4, i % 4);
        button->show();
    }
    for (int i = 0; i < m_basicList.size(); ++i) {
        IconBtn* button = m_iconBtns[m_basicList.at(i)];
        // The Basic area is a single row, and the column is the list position.
        ui->grid3->addWidget(button, 0, i);
        button->show();
    }
}

QPoint CustomForm::DropPoint(const QWidget* frame) const
{
    // frame->pos() is relative to the frame's parent, so the difference is in frame coordinates
    // when that parent is this form.
    return mapFromGlobal(QCursor::pos()) - frame->pos();
}

int CustomForm::CommonHit() const
{
    return BtnLayout::HitIndex(Geometries(m_moduleBtns, m_commonList),
                               DropPoint(ui->NormalCentralFrameBg));
}

int CustomForm::BasicHit() const
{
    return BtnLayout::HitIndex(Geometries(m_iconBtns, m_basicList),
                               DropPoint(ui->BaseCentralFrameBg));
}

void CustomForm::OnAddBtnToNormalFrame(PAGE_BTN_E id)
{
    // A full area refuses the drop with a notice and leaves both lists as they were.
    if (m_commonList.size() >= BtnLayout::kCommonCapacity) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(0, tr("The Common area is full."), std::string(), -1, std::string()));
        return;
    }
    // The hit is taken before the lists change, against the buttons as last laid out; -1 appends.
    BtnLayout::MoveInto(m_commonList, m_basicList, id, CommonHit());
    RefreshBtnLayout();
}

void CustomForm::OnAddBtnToBaseFrame(PAGE_BTN_E id)
{
    BtnLayout::MoveInto(m_basicList, m_commonList, id, BasicHit());
    RefreshBtnLayout();
}

void CustomForm::changeNormalBtnPos(PAGE_BTN_E id)
{
    // Only a successful swap lays the grid out again. A drop between buttons or on empty space
    // keeps the order.
    if (BtnLayout::SwapWith(m_commonList, id, CommonHit()))
        RefreshBtnLayout();
}

void CustomForm::changeBaseBtnPos(PAGE_BTN_E id)
{
    if (BtnLayout::SwapWith(m_basicList, id, BasicHit()))
        RefreshBtnLayout();
}
