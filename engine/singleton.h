#pragma once

// Base of the engine managers that exist exactly once. The instance is a
// function-local static: built on first use, destroyed at process exit in the
// reverse order of construction. Main thread only.
template <typename T>
class CSingleton {
 public:
  static T& GetInstance() {
    static T instance;
    return instance;
  }

 protected:
  CSingleton() = default;
  CSingleton(const CSingleton&) = delete;
  CSingleton& operator=(const CSingleton&) = delete;
};
