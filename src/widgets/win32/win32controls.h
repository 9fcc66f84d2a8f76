#pragma once
// The peer of each control kind in the Win32 backend, on the common controls. The files:
// win32buttons.cpp (button, check box, radio button), win32values.cpp (track bar, spin edit,
// combo box, list box), win32texts.cpp (label, edit, memo, status bar), win32containers.cpp (page
// control, page, group box), win32paintbox.cpp (the paint box and its drawing).

#include <memory>
#include <string>
#include <vector>

#include "platform/wide.h"
#include "widgets/win32/win32peer.h"

namespace zk::win32 {

// The peer of a control of any kind but the form.
std::unique_ptr<TWin32Peer> MakePeer(TWin32Host& host, TControl& control);

// A peer that knows its model's kind.
template <typename TModel>
class TPeerOf : public TWin32Peer {
 public:
  TPeerOf(TWin32Host& host, TModel& model) : TWin32Peer(host, model), model_(model) {}

 protected:
  TModel& model_;
};

// A push button; one with a caption in a colour of its own draws itself.
class TButtonPeer : public TWin32Peer {
 public:
  using TWin32Peer::TWin32Peer;
  void Create(HWND parent) override;
  bool Command(WORD code) override;
  bool DrawItem(const DRAWITEMSTRUCT& item) override;

 private:
  void ShowCaption(const std::wstring& caption) override {
    SetWindowTextW(window_, caption.c_str());
  }
};

// A check box or a radio button, of the kinds that do not check themselves (BS_CHECKBOX,
// BS_RADIOBUTTON): the model alone decides their state, a radio button's group included.
template <typename TModel>
class TCheckablePeer : public TWin32Peer {
 public:
  TCheckablePeer(TWin32Host& host, TModel& model, DWORD style)
      : TWin32Peer(host, model), model_(model), style_(style) {}
  void Create(HWND parent) override {
    window_ = CreateChild(L"BUTTON", Widen(model_.Caption()), WS_TABSTOP | style_, parent);
  }
  bool Command(WORD code) override {
    if (code != BN_CLICKED) return false;
    model_.UserClick();
    return true;
  }

 protected:
  TModel& model_;

 private:
  void ShowCaption(const std::wstring& caption) override {
    SetWindowTextW(window_, caption.c_str());
  }
  void SyncOwn() override {
    SendMessageW(window_, BM_SETCHECK, model_.Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  DWORD style_;
};

// Widens for its caption in the window's font as far as its parent leaves room.
class TCheckBoxPeer : public TCheckablePeer<TCheckBox> {
 public:
  TCheckBoxPeer(TWin32Host& host, TCheckBox& model) : TCheckablePeer(host, model, BS_CHECKBOX) {}
  void Place() override;
};

class TRadioButtonPeer : public TCheckablePeer<TRadioButton> {
 public:
  TRadioButtonPeer(TWin32Host& host, TRadioButton& model)
      : TCheckablePeer(host, model, BS_RADIOBUTTON) {}
};

class TTrackBarPeer : public TPeerOf<TTrackBar> {
 public:
  using TPeerOf::TPeerOf;
  void Create(HWND parent) override;
  void Place() override;
  bool Scrolled() override;

 private:
  void SyncOwn() override;
};

// The number in an edit that takes no typing, the arrows beside it; both step the model.
class TSpinEditPeer : public TPeerOf<TCSpinEdit> {
 public:
  using TPeerOf::TPeerOf;
  void Create(HWND parent) override;
  void Place() override;
  bool Notify(const NMHDR& header, LRESULT& result) override;
  std::vector<HWND> Windows() const override { return {arrows_, window_}; }

 private:
  void SyncOwn() override;
  static LRESULT CALLBACK EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR id, DWORD_PTR data);
  HWND arrows_ = nullptr;
};

// A drop-down list to pick from.
class TComboBoxPeer : public TPeerOf<TComboBox> {
 public:
  using TPeerOf::TPeerOf;
  void Create(HWND parent) override;
  void Place() override;
  bool Command(WORD code) override;

 private:
  void SyncOwn() override;
  std::vector<std::string> shownItems_;  // what the list holds now
};

// A list shown open; items read later are appended to it, not the whole list made again.
class TListBoxPeer : public TPeerOf<TListBox> {
 public:
  using TPeerOf::TPeerOf;
  void Create(HWND parent) override;
  bool Command(WORD code) override;

 private:
  void SyncOwn() override;
  std::vector<std::string> shownItems_;  // what the list holds now
};

// Sizes itself to its caption: only its place is given.
class TLabelPeer : public TWin32Peer {
 public:
  using TWin32Peer::TWin32Peer;
  void Create(HWND parent) override;
  void Place() override;

 private:
  void ShowCaption(const std::wstring& caption) override {
    SetWindowTextW(window_, caption.c_str());
  }
};

class TEditPeer : public TPeerOf<TEdit> {
 public:
  using TPeerOf::TPeerOf;
  void Create(HWND parent) override;
  bool Command(WORD code) override;

 private:
  void SyncOwn() override;
};

// Fixed lines; the read-only one reads as text on paper.
class TMemoPeer : public TPeerOf<TMemo> {
 public:
  using TPeerOf::TPeerOf;
  void Create(HWND parent) override;
  HBRUSH Colours(HDC dc) override;
};

// One panel.
class TStatusBarPeer : public TPeerOf<TStatusBar> {
 public:
  using TPeerOf::TPeerOf;
  void Create(HWND parent) override;

 private:
  void SyncOwn() override;
};

// The tabs; its pages fill their display area.
class TPageControlPeer : public TPeerOf<TPageControl> {
 public:
  using TPeerOf::TPeerOf;
  void Create(HWND parent) override;
  void Place() override;
  bool Notify(const NMHDR& header, LRESULT& result) override;

 private:
  void SyncOwn() override;
};

// A page's controls are made when it first shows, or once the window is up: each costs a
// window of its own, and under wine a few milliseconds.
class TTabSheetPeer : public TWin32Peer {
 public:
  using TWin32Peer::TWin32Peer;
  void Create(HWND parent) override;
  void RealiseChildren() override;
  void Place() override {}  // the page control places its pages
  // Makes the controls of a page that waits for them.
  void RealiseDeferred();

 private:
  bool Shown() const override;
  void ShowCaption(const std::wstring& caption) override;  // the tab's
  void SyncOwn() override;
  bool deferred_ = false;
};

// Its frame runs through the middle of its caption's line, the caption in the group's traits.
class TGroupBoxPeer : public TWin32Peer {
 public:
  using TWin32Peer::TWin32Peer;
  void Create(HWND parent) override;
  bool Paint() override;

 private:
  void ShowCaption(const std::wstring& caption) override {
    SetWindowTextW(window_, caption.c_str());
  }
  void SyncOwn() override { InvalidateRect(window_, nullptr, TRUE); }
};

// Paints the model's drawing scaled to the window's DPI.
class TPaintBoxPeer : public TPeerOf<TPaintBox> {
 public:
  using TPeerOf::TPeerOf;
  void Create(HWND parent) override;
  bool Paint() override;

 private:
  void SyncOwn() override { InvalidateRect(window_, nullptr, FALSE); }
};

}  // namespace zk::win32
