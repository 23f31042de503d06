#pragma once

#include <memory>

// An observer of the service library. Update runs on the library's dispatcher
// thread; the record is valid only during the call, so an observer copies what it keeps.
template<class T>
class IObserver
{
public:
    virtual ~IObserver() = default;
    virtual void Update(T* record) = 0;
};

// An observer that takes the library's record as it is: every observer of this kind is
// handed the one immutable record of an event, which it may keep past the call without a
// copy. Attached and detached like any other observer.
template<class T>
class ISharedObserver : public IObserver<T>
{
public:
    virtual void UpdateShared(const std::shared_ptr<const T>& record) = 0;
    void Update(T* record) override
    {
        if (record)
            UpdateShared(std::make_shared<const T>(*record));
    }
};
