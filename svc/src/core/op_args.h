#pragma once

#include <list>
#include <sstream>
#include <string>
#include <type_traits>

namespace omnilo::svc {

// The arguments of an operation as the call log and the fault rules see them:
// the values joined by commas ("3,admin"), each as a stream writes it. Numbers and texts
// are appended directly: every call of the library builds this text, the trees' thousands
// of channel queries included.
inline void AppendArg(std::string& out, const char* v)
{
    out += v ? v : "";
}
inline void AppendArg(std::string& out, const std::string& v)
{
    out += v;
}
// A list of ids as its values joined by spaces ("1 4294967298").
inline void AppendArg(std::string& out, const std::list<long long>& ids)
{
    bool first = true;
    for (long long id : ids) {
        out += first ? "" : " ";
        out += std::to_string(id);
        first = false;
    }
}
template<class T> void AppendArg(std::string& out, const T& v)
{
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
                  !std::is_same_v<T, signed char> && !std::is_same_v<T, unsigned char>) {
        out += std::to_string(v);
    } else {
        std::ostringstream text;
        text << v;
        out += text.str();
    }
}

template<class... Args>
std::string OpArgs(const Args&... args)
{
    std::string out;
    int n = 0;
    ((out += (n++ ? "," : ""), AppendArg(out, args)), ...);
    return out;
}

} // namespace omnilo::svc

// Records the call and returns a failure forced by the test controls.
#define SVC_ENTER(op, ...)                                                                  \
    do {                                                                                    \
        if (const int forced_ = m_core->enter(op, ::omnilo::svc::OpArgs(__VA_ARGS__)))      \
            return forced_;                                                                 \
    } while (false)
