#pragma once
// A control's peer in the Win32 backend, and what a peer asks of the window it lies in. Each
// control kind has a peer of its own (win32controls.h): it makes the native window, places it
// at the window's DPI, shows the model's state and turns the control's notifications into the
// model's User... calls. The window procedure hands each notification to the peer of the
// control that sent it.

#include "platform/winapi.h"

#include <commctrl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "widgets/controls.h"
#include "widgets/win32/win32scaling.h"

namespace zk::win32 {

class TWin32Peer;

// A window class of our own for controls that hold controls or paint themselves (pages, groups,
// the paint box): it hands its children's notifications on and asks its peer to paint.
extern const wchar_t* const kContainerClass;

// What a peer needs of the window that realises it.
class TWin32Host {
 public:
  virtual ~TWin32Host() = default;
  virtual TScaling& Scaling() = 0;
  // The brush of the window's face, under every control but the memo.
  virtual HBRUSH FaceBrush() const = 0;
  // Makes a child window with no size (the peer's Place gives it one) whose notifications go to
  // `peer`; a peer may have several (a spin edit's arrows).
  virtual HWND CreateChild(TWin32Peer& peer, const wchar_t* windowClass, const std::wstring& text,
                           DWORD style, HWND parent, DWORD exStyle = 0) = 0;
  // Realises a control's children in `parent`, stacked as the widgets layer orders them.
  virtual void RealiseChildren(const TControl& control, HWND parent) = 0;
  // A page not shown at first: its controls are made once the window is up, or when it shows.
  virtual void Defer(TWin32Peer& page) = 0;
  virtual void Undefer(TWin32Peer& page) = 0;
  // While a peer shows its model, what its control reports is our own doing, not the user's.
  bool Syncing() const { return syncing_; }

 private:
  friend class TWin32Peer;
  bool syncing_ = false;
};

// Selects a GDI object into a device context for the scope.
class TSelected {
 public:
  TSelected(HDC dc, HGDIOBJ object) : dc_(dc), old_(SelectObject(dc, object)) {}
  ~TSelected() { SelectObject(dc_, old_); }
  TSelected(const TSelected&) = delete;
  TSelected& operator=(const TSelected&) = delete;

 private:
  HDC dc_;
  HGDIOBJ old_;
};

inline COLORREF ToColorRef(std::uint32_t rgb) {
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

class TWin32Peer : public IControlPeer {
 public:
  TWin32Peer(TWin32Host& host, TControl& model) : host_(host), model_(model) {}

  // Makes the native window(s) in `parent`.
  virtual void Create(HWND parent) = 0;
  // Realises the children, for a kind that holds controls.
  virtual void RealiseChildren() { host_.RealiseChildren(model_, window_); }
  // Gives the control its place and font at the window's DPI: the design's bounds scaled.
  virtual void Place();
  // Shows the model's state; what the control reports meanwhile reaches no model.
  void Sync() final;
  void Repaint() override;

  // What the control reports to its parent; each answers whether it handled it.
  virtual bool Command(WORD /*code*/) { return false; }
  virtual bool Notify(const NMHDR& /*header*/, LRESULT& /*result*/) { return false; }
  virtual bool Scrolled() { return false; }
  virtual bool DrawItem(const DRAWITEMSTRUCT& /*item*/) { return false; }
  // WM_CTLCOLOR...: the background brush, the colours set in `dc`. The face and the model's
  // text colour.
  virtual HBRUSH Colours(HDC dc);
  // WM_PAINT of a window of our own class.
  virtual bool Paint() { return false; }

  TControl& Model() const { return model_; }
  HWND Window() const { return window_; }
  // The control's windows from the top of the stack down.
  virtual std::vector<HWND> Windows() const { return {window_}; }

 protected:
  HWND CreateChild(const wchar_t* windowClass, const std::wstring& text, DWORD style, HWND parent,
                   DWORD exStyle = 0) {
    return host_.CreateChild(*this, windowClass, text, style, parent, exStyle);
  }
  // The kind's own state.
  virtual void SyncOwn() {}
  // Shows the model's caption where the kind shows one.
  virtual void ShowCaption(const std::wstring& /*caption*/) {}
  // Whether the user can see the control now, as far as its own state goes.
  virtual bool Shown() const { return model_.Visible(); }
  // The caption's size in the control's font.
  SIZE CaptionSize() const;
  // Gives the control's window its font at the window's DPI.
  void ApplyFont() const;
  // Moves the control's window to scaled bounds.
  void MoveTo(const TBounds& scaled) const;

  TWin32Host& host_;
  TControl& model_;
  HWND window_ = nullptr;

 private:
  void SyncCommon();
  bool first_ = true;
  std::string caption_;
  TBounds bounds_;
  TFontTraits font_;
};

}  // namespace zk::win32
