/*
 * Deletes the QSettings a subclass created; deleting a null pointer does nothing.
 */
#include "wall/scene/c_ini_flie_cfg_base.h"

#include <QSettings>

CIniFlieCfgBase::~CIniFlieCfgBase()
{
    delete m_settings;
}
