#pragma once

#include <QString>

class QSettings;

// One settings file, saved and loaded a part at a time.
class CIniFlieCfgBase
{
public:
    virtual void Save(int part) = 0;
    virtual void Load(int part) = 0;

protected:
    CIniFlieCfgBase() = default;
    // Not virtual: the holders are never deleted through this base.
    ~CIniFlieCfgBase();
    CIniFlieCfgBase(const CIniFlieCfgBase&) = delete;
    CIniFlieCfgBase& operator=(const CIniFlieCfgBase&) = delete;

    QString m_filePath;
    QSettings* m_settings = nullptr; // owned; created by the subclass
};
