/*
 * Test helpers for the tree panels. MessageProbe points the message panel singleton at a hidden
 * main window and records the text of each message it shows, both bare and as "type: text".
 * PanelProbe wraps a panel class so a test can see when BuildTree runs and can replace the device
 * filter, the channel filter, the channel list or the channel buttons with its own functions and
 * flags. Destroying a MessageProbe also deletes the panel singleton, so the next probe starts with
 * a new one.
 */
#pragma once

#include "common/pop_info.h"
#include "tree/tree_item.h"
#include "tree/treemodel.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QWidget>

#include <functional>

// Collects the texts of the message panel; the panel needs a main window to show them.
class MessageProbe : public QObject
{
public:
    MessageProbe()
    {
        PopInfo* panel = PopInfo::GetInstance();
        panel->pMainFrame = &m_mainFrame;
        connect(panel, &PopInfo::already_show_msg, this,
                [this](PopMsg& msg) {
                    texts << msg.strMsg;
                    typed << QStringLiteral("%1: %2").arg(msg.nType).arg(msg.strMsg);
                });
    }
    // The panel's pMainFrame points at m_mainFrame, which dies with the probe, so the singleton is
    // deleted here rather than left pointing at a destroyed widget.
    ~MessageProbe() override { PopInfo::DelInstance(); }
    // Every queued message, shown or not.
    QStringList Take()
    {
        // Both Take and TakeTyped empty both lists, so reading one form of a batch discards the
        // other form.
        PopInfo::GetInstance()->on_btnClose_clicked();
        const QStringList all = texts;
        texts.clear();
        typed.clear();
        return all;
    }
    // The same as "type: text".
    QStringList TakeTyped()
    {
        PopInfo::GetInstance()->on_btnClose_clicked();
        const QStringList all = typed;
        texts.clear();
        typed.clear();
        return all;
    }

    QStringList texts;
    QStringList typed;

private:
    QWidget m_mainFrame;
};

// A panel subclass that counts its rebuilds and lets a test replace the virtual hooks.
template<class Base>
class PanelProbe : public Base
{
public:
    explicit PanelProbe(QWidget* parent = nullptr) : Base(parent) { clock.start(); }

    void BuildTree() override
    {
        // Times are milliseconds since the probe was constructed, when clock started.
        buildTimes << clock.elapsed();
        Base::BuildTree();
    }
    bool FilterDevice(const CDeviceBean& device, bool& keepNode) override
    {
        // A set deviceFilter replaces the base check completely, so the base filter never runs for
        // that device.
        return deviceFilter ? deviceFilter(device, keepNode) : Base::FilterDevice(device, keepNode);
    }
    bool FilterChannel(const CChannelBean& channel, QStringList& overlays) override
    {
        // The base check always runs, so it can still fill overlays, but a set channelFilter
        // overrides its result.
        const bool base = Base::FilterChannel(channel, overlays);
        return channelFilter ? channelFilter(channel) : base;
    }
    void GetChannelList(DEV_ID device, std::list<CChannelBean>& out) override
    {
        // With noChannels set, every device yields an empty list and the base class is not asked.
        if (noChannels)
            out.clear();
        else
            Base::GetChannelList(device, out);
    }
    void GetChannelButtons(const CChannelBean& channel, QList<TreeItemButton>& buttons,
                           QStringList& hoverIcons) override
    {
        if (baseButtons) {
            Base::GetChannelButtons(channel, buttons, hoverIcons);
            return;
        }
        // Without baseButtons, every channel gets the same channelButtons and no hover icons.
        buttons = channelButtons;
        hoverIcons.clear();
    }

    using Base::ReloadTree;
    using Base::SetShowCounts;
    using Base::TreeDue;

    // The first node with this id and type, depth first.
    TreeItem* Node(qlonglong id, int type) const
    {
        // A linear search over every item of the model; it returns nullptr when no node matches
        // both the id and the type.
        QList<TreeItem*> all;
        this->GetModel()->GetAllItems(nullptr, all);
        for (TreeItem* item : all) {
            if (item->bean.IdValue() == id && item->bean.nodeType == type)
                return item;
        }
        return nullptr;
    }
    QString Name(qlonglong id, int type) const
    {
        const TreeItem* item = Node(id, type);
        return item ? item->bean.name : QStringLiteral("<none>");
    }

    QElapsedTimer clock;
    QList<qint64> buildTimes;
    std::function<bool(const CDeviceBean&, bool&)> deviceFilter;
    std::function<bool(const CChannelBean&)> channelFilter;
    bool noChannels = false;
    bool baseButtons = false; // the panel's own channel buttons, not channelButtons
    QList<TreeItemButton> channelButtons;
};
