#pragma once

#include "base/dialog_ex.h"

#include <QModelIndex>

#include <list>

struct CCameraInfo;
class TreeModel;

namespace Ui {
class GroupImport;
}

// "Import Camera": the cameras of the online encoding devices (IP camera devices under
// "IPC") beside the device groups with their cameras; imports all or the checked cameras
// into the current group, renames a camera within its group or takes it out.
class TaskThread;
class WaitWidget;

class GroupImport : public DialogEx
{
    Q_OBJECT

public:
    explicit GroupImport(QWidget* parent);
    ~GroupImport() override;

    // Makes the first node with this id current.
    void SelectGroup(int id);

    TreeModel* encoderModel() const { return m_pEncModel; }
    // An import runs on a thread of its own behind the waiting overlay.
    bool importing() const { return m_importTask != nullptr; }
    TreeModel* groupModel() const { return m_pGroupModel; }

    // The records of the group tree, read from the library; safe on any thread.
    struct GroupTreeRows;
    static GroupTreeRows ReadGroupTreeRows();

public slots:
    void on_btnImportAll_clicked();
    void on_btnImportSel_clicked();
    void onFilterEnc(const QString& text);
    void onFilterGroup(const QString& text);
    void on_pushTreeItemButton(long button, QModelIndex& index);
    void OnMouseOverTreeButton(int button);

private:
    void BuildEncTree();
    void BuildGroupTree();
    void FillGroupTree(const GroupTreeRows& rows);
    void ImportCameras(std::list<CCameraInfo>& cameras);
    void OnImportFinished();
    void renameMember(qlonglong member, const QString& name);
    void deleteMember(qlonglong member);

    Ui::GroupImport* ui;       // owned
    TreeModel* m_pEncModel;    // owned
    TreeModel* m_pGroupModel;  // owned
    WaitWidget* m_overlay;     // owned
    TaskThread* m_importTask = nullptr; // owned while it runs
};
