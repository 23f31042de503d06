#pragma once

#include "common/pop_info.h"
#include "common/txt_err_code.h"

// The failure message of a service result code, as the recording schedules show it.
inline void ShowPlanFailure(int code)
{
    PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(code));
}
