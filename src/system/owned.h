#pragma once

#include <windows.h>

#include <utility>

// A system object that its holder frees when it goes: a file, a font, a bitmap, an image list, a
// COM interface. Free is the call that frees the handle; an empty holder frees nothing.
//   TOwned<HFONT, DeleteObject> font(CreateFontIndirectW(&logFont));
template <class THandle, auto Free>
class TOwned {
 public:
  TOwned() = default;
  explicit TOwned(THandle handle) : handle_(handle) {}
  ~TOwned() { Reset(); }
  TOwned(TOwned&& other) noexcept : handle_(other.Release()) {}
  TOwned& operator=(TOwned&& other) noexcept {
    Reset(other.Release());
    return *this;
  }

  THandle Get() const { return handle_; }
  explicit operator bool() const { return handle_ != THandle{}; }

  // Frees the object held, if any, and holds this one.
  void Reset(THandle handle = THandle{}) {
    if (handle_ != THandle{}) Free(handle_);
    handle_ = handle;
  }
  // Hands the object over: the holder no longer frees it.
  THandle Release() { return std::exchange(handle_, THandle{}); }

 private:
  THandle handle_{};
};
