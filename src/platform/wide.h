/*
 * Converts between UTF-8 and UTF-16 with the system's code-page functions, and turns system error
 * codes into UTF-8 text, for calls that cross into Win32.
 */
#pragma once
// UTF-8 inside, UTF-16 at the Win32 boundary.

#include "platform/winapi.h"

#include <string>

namespace zk::win32 {

inline std::wstring Widen(const std::string& text) {
  if (text.empty()) return {};
  // Two passes: the call without a buffer returns the length needed, and the second call fills a
  // string of exactly that size. An empty text returns before either call.
  const int n =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
  return wide;
}

inline std::string Narrow(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr,
                                    0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), n,
                      nullptr, nullptr);
  return text;
}

// The text of a system error code, without its trailing line end.
inline std::string SystemErrorText(DWORD error) {
  wchar_t* buffer = nullptr;
  // ALLOCATE_BUFFER has the system allocate the message and store its address through &buffer,
  // which LocalFree releases. When no message exists, the text becomes "error N".
  const DWORD n = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::wstring text = n && buffer ? std::wstring(buffer, n) : L"error " + std::to_wstring(error);
  if (buffer) LocalFree(buffer);
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
    text.pop_back();
  return Narrow(text);
}

}  // namespace zk::win32
