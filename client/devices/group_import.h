#pragma once

#include "base/dialog_ex.h"

#include <QFutureWatcher>
#include <QModelIndex>
#include <QString>
#include <QVector>

#include <list>
#include <memory>

struct CCameraInfo;
class TreeItem;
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

    // The encoder tree, its build finished first.
    TreeModel* encoderModel();
    // The encoder tree is read off the UI thread and built a slice a turn once the dialog
    // shows; whatever reads it or acts on it finishes the build first.
    bool buildingEncoderTree() const { return m_encReading || m_encRows; }
    // An import runs on a thread of its own behind the waiting overlay.
    bool importing() const { return m_importTask != nullptr; }
    TreeModel* groupModel() const { return m_pGroupModel; }

    // The records of the group tree, read from the library; safe on any thread.
    struct GroupTreeRows;
    static GroupTreeRows ReadGroupTreeRows();

    // The records of the encoder tree, read from the library; safe on any thread.
    struct EncoderTreeRows
    {
        struct Camera
        {
            QString code;
            QString name;
            bool online;
        };
        struct Device
        {
            QString code; // empty but for an IP camera device
            QString name;
            int deviceType;
            bool ipCamera;
            QVector<Camera> cameras;
        };
        bool read = false;
        QVector<Device> ipCameras; // under "IPC", in ascending device id
        QVector<Device> devices;   // at the top level, in ascending device id
    };
    static EncoderTreeRows ReadEncoderTreeRows();

public slots:
    void on_btnImportAll_clicked();
    void on_btnImportSel_clicked();
    void onFilterEnc(const QString& text);
    void onFilterGroup(const QString& text);
    void on_pushTreeItemButton(long button, QModelIndex& index);
    void OnMouseOverTreeButton(int button);

private:
    void BuildEncTree();
    void OnEncoderRowsRead();
    void BuildEncTreeSlice();
    void FinishEncTree();
    void addEncoderDevices(int from, int to);
    void addEncoderDevice(const EncoderTreeRows::Device& device, TreeItem* parent);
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
    QFutureWatcher<EncoderTreeRows> m_encRead;
    bool m_encReading = false;               // the rows are read and not yet taken
    std::unique_ptr<EncoderTreeRows> m_encRows; // while devices are left to add
    int m_encNext = 0;                       // the next of m_encRows->devices
    int m_encSliceNodes = 1000;              // nodes a slice adds, sized to a turn
};
