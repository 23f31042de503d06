#pragma once

#include <sstream>
#include <string>

namespace omnilo::svc {

// The arguments of an operation as the call log and the fault rules see them:
// the values joined by commas ("3,admin").
inline void AppendArg(std::ostringstream& out, const char* v) { out << (v ? v : ""); }
template<class T>
void AppendArg(std::ostringstream& out, const T& v) { out << v; }

template<class... Args>
std::string OpArgs(const Args&... args)
{
    std::ostringstream out;
    int n = 0;
    ((out << (n++ ? "," : ""), AppendArg(out, args)), ...);
    return out.str();
}

} // namespace omnilo::svc

// Records the call and returns a failure forced by the test controls.
#define SVC_ENTER(op, ...)                                                                  \
    do {                                                                                    \
        if (const int forced_ = m_core->enter(op, ::omnilo::svc::OpArgs(__VA_ARGS__)))      \
            return forced_;                                                                 \
    } while (false)
