#pragma once

#include "session_records.h"

#include <QListWidgetItem>

// A row of the cloud device list: a copy of its device record and whether the row may
// become the choice.
class CloudDevListItem : public QListWidgetItem
{
public:
    // The row joins the list at its end.
    CloudDevListItem(const CCloudDevBean& device, bool selectable, QListWidget* list)
        : QListWidgetItem(list, 0)
        , m_device(device)
        , m_selectable(selectable)
    {}

    const CCloudDevBean& device() const { return m_device; }
    bool isSelectable() const { return m_selectable; }

private:
    CCloudDevBean m_device;
    bool m_selectable;
};
