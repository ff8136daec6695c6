// The control's client object for MSAA: the standard proxy that
// CreateStdAccessibleObject makes for the control's class, wrapped so that
// the control itself (CHILDID_SELF) answers with the description's name, the
// role, and a button's default action; everything else is the proxy's.
// Handed out from WM_GETOBJECT through LresultFromObject, which marshals it
// to the asking process.
#include "accessible.h"

#include "wide_text.h"

#include <windows.h>
#include <oleacc.h>

#include <map>
#include <utility>

namespace {

// Our own copy of IAccessible's id: mingw-w64's links as an import thunk,
// which reads as another GUID.
constexpr IID AccessibleId = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};
constexpr IID DispatchId = {0x00020400, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr IID UnknownId = {0x00000000, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// Child ids other than zero name parts inside the control; those stay with the proxy, so each
// override tests this first.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// One COM object per WM_GETOBJECT answer, deleting itself when its last reference goes. The
// overrides follow one pattern: where the question is about the control itself and the matching
// trait is set, they answer or adjust the proxy's answer; in the other cases the call goes on to
// the proxy with its arguments unchanged.
class ControlAccessible final : public IAccessible {
public:
  // Takes over the caller's reference to the proxy without an AddRef. The name and the action's
  // name are converted here once, while the pressed state and the value are kept as functions and
  // asked at each query.
  ControlAccessible(IAccessible* standard, HWND control, const AccessibleTraits& traits)
      : standard_(standard), control_(control), name_(WideFromUtf8(traits.name)), role_(traits.role),
        pressable_(traits.pressable), press_name_(WideFromUtf8(traits.press_name)), spin_box_(traits.spin_box), pressed_(traits.pressed), value_(traits.value) {}

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (!object) return E_POINTER;
    // IAccessible derives from IDispatch and that from IUnknown, so one pointer serves all three
    // ids, and a query for IUnknown gives the same address each time, as COM's identity rule asks.
    if (IsEqualIID(id, AccessibleId) || IsEqualIID(id, DispatchId) || IsEqualIID(id, UnknownId)) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    return standard_->QueryInterface(id, object);  // IOleWindow, IEnumVARIANT: the proxy's
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
  ULONG STDMETHODCALLTYPE Release() override {
    // The count is kept in a local because the member is gone once the object has deleted itself.
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return left;
  }

  // IDispatch
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return standard_->GetTypeInfoCount(count); }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return standard_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return standard_->GetIDsOfNames(id, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS* parameters,
                                   VARIANT* result, EXCEPINFO* exception, UINT* wrong_argument) override {
    return standard_->Invoke(member, id, locale, flags, parameters, result, exception, wrong_argument);
  }

  // IAccessible: what this adds
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    // An empty name means the description gave none, so the proxy's name stands.
    if (!IsSelf(child) || name_.empty()) return standard_->get_accName(child, name);
    if (!name) return E_POINTER;
    *name = SysAllocString(name_.c_str());
    return *name ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    // The proxy is asked first because its role decides: ROLE_SYSTEM_PUSHBUTTON stays as it is,
    // ROLE_SYSTEM_CLIENT gives way to a role_ other than 0, and a spinner's field is overridden
    // whichever number came back.
    const HRESULT result = standard_->get_accRole(child, role);
    // Only where the proxy knows no better than "a client area" (Wine's, for
    // buttons and the up-down): Windows' own roles stand.
    if (IsSelf(child) && role_ && SUCCEEDED(result) && role->vt == VT_I4 &&
        (role->lVal == ROLE_SYSTEM_CLIENT || spin_box_))
      role->lVal = role_;
    return result;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    // A button without an action name still presses through accDoDefaultAction, which tests only
    // pressable_; just the wording is left to the proxy here.
    if (!IsSelf(child) || !pressable_ || press_name_.empty()) return standard_->get_accDefaultAction(child, action);
    if (!action) return E_POINTER;
    *action = SysAllocString(press_name_.c_str());
    return *action ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    if (!IsSelf(child) || !pressable_) return standard_->accDoDefaultAction(child);
    // Refused here, since a posted message has no way to tell the caller that nothing was pressed.
    if (!IsWindowEnabled(control_)) return E_FAIL;
    // A click, as the mouse gives it, once this call has returned.
    PostMessageW(control_, BM_CLICK, 0, 0);
    // Success means that the click was asked for, not that its handler has run.
    return S_OK;
  }

  // IAccessible: the proxy's
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return standard_->get_accParent(parent); }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override { return standard_->get_accChildCount(count); }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return standard_->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    if (!IsSelf(child) || !value_) return standard_->get_accValue(child, value);
    if (!value) return E_POINTER;
    *value = SysAllocString(WideFromUtf8(value_()).c_str());
    return *value ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
    return standard_->get_accDescription(child, text);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    // The proxy supplies the whole set of state bits, and only the pressed bit is replaced. With
    // focusable (0x100000) and pressed (0x8) set, a toggle that reads as up turns 0x100008 into
    // 0x100000.
    const HRESULT result = standard_->get_accState(child, state);
    if (IsSelf(child) && pressed_ && SUCCEEDED(result) && state->vt == VT_I4) {
      if (pressed_()) state->lVal |= STATE_SYSTEM_PRESSED;
      else state->lVal &= ~STATE_SYSTEM_PRESSED;
    }
    return result;
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override { return standard_->get_accHelp(child, help); }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    return standard_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return standard_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return standard_->get_accFocus(child); }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return standard_->get_accSelection(children);
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override { return standard_->accSelect(flags, child); }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override {
    return standard_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    return standard_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
    return standard_->accHitTest(x, y, child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override { return standard_->put_accName(child, name); }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return standard_->put_accValue(child, value);
  }

private:
  // Private, so that the object can end only through Release; gives back the proxy reference taken
  // over in the constructor.
  ~ControlAccessible() { standard_->Release(); }

  // Starts at one for the creator, which must call Release when it has handed the object out.
  LONG references_ = 1;
  IAccessible* standard_;
  HWND control_;
  std::wstring name_;
  // 0 leaves the proxy's role alone.
  long role_;
  bool pressable_;
  std::wstring press_name_;
  bool spin_box_;
  // Empty for a control that is no toggle; get_accState then passes the proxy's state through.
  std::function<bool()> pressed_;
  std::function<std::string()> value_;
};

// Each control made accessible: its traits and the window procedure it had.
// Kept here rather than in a window property: the count field's text is
// read by every tick, and under Wine each property look-up of a
// SetWindowSubclass chain is a request to the wine server.
struct Accessible {
  // Kept for the control's lifetime, as each WM_GETOBJECT builds a new object from them.
  AccessibleTraits traits;
  WNDPROC previous;
};

std::map<HWND, Accessible>& AccessibleControls() {
  static std::map<HWND, Accessible> controls;
  return controls;
}

// Stands in front of the control's own procedure: it answers requests for the client object, takes
// itself out when the window goes, and passes everything else on.
LRESULT CALLBACK AccessibleProcedure(HWND control, UINT message, WPARAM wparam, LPARAM lparam) {
  auto& controls = AccessibleControls();
  const auto found = controls.find(control);
  if (found == controls.end()) return DefWindowProcW(control, message, wparam, lparam);
  // Copied out because the entry is erased on WM_NCDESTROY, while the call at the end still needs
  // the procedure.
  const WNDPROC previous = found->second.previous;
  // Narrowed to 32 bits before comparing: OBJID_CLIENT is -4, and in a 64-bit process it can
  // arrive as 0x00000000FFFFFFFC, which would not match at full width.
  if (message == WM_GETOBJECT && static_cast<LONG>(lparam) == OBJID_CLIENT) {
    IAccessible* standard = nullptr;
    // If no proxy can be made, the message falls through to the control's own procedure.
    if (SUCCEEDED(CreateStdAccessibleObject(control, OBJID_CLIENT, AccessibleId, reinterpret_cast<void**>(&standard)))) {
      auto* accessible = new ControlAccessible(standard, control, found->second.traits);
      const LRESULT result = LresultFromObject(AccessibleId, wparam, accessible);
      // LresultFromObject holds its own reference for the asking process, so this drops only the
      // creator's; keeping it would leak the object and its proxy.
      accessible->Release();
      return result;
    }
  } else if (message == WM_NCDESTROY) {
    // WM_NCDESTROY is the last message a window gets. Erasing the entry also keeps a later window
    // that reuses the handle from inheriting these traits.
    SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    controls.erase(found);
  }
  // CallWindowProcW rather than a direct call, because the value SetWindowLongPtrW returned may be
  // a special handle and not a function's address.
  return CallWindowProcW(previous, control, message, wparam, lparam);
}

}  // namespace

// Fills in only what the description holds; pressed and value stay empty, and a caller that needs
// them sets them before MakeAccessible.
AccessibleTraits TraitsOf(const AccessibleDescription& description) {
  using Role = AccessibleDescription::Role;
  AccessibleTraits traits;
  traits.name = description.name;
  switch (description.role) {
    case Role::Field: break;  // the proxy's
    case Role::SpinButton:
      traits.role = ROLE_SYSTEM_SPINBUTTON;
      // Makes get_accRole replace even a specific role from the proxy; the arrows below lack this
      // and change only a "client" role.
      traits.spin_box = true;
      break;
    case Role::SpinArrows: traits.role = ROLE_SYSTEM_SPINBUTTON; break;
    case Role::PushButton:
    case Role::ToggleButton: traits.role = ROLE_SYSTEM_PUSHBUTTON; break;  // a toggle: by its pressed state
  }
  // If several actions are presses, the last one's name is kept.
  for (const AccessibleAction& action : description.actions)
    if (action.kind == AccessibleAction::Kind::Press) {
      traits.pressable = true;
      traits.press_name = action.name;
    }
  return traits;
}

// The event carries no value: listeners ask back through get_accValue, so call this after the new
// value can be read.
void TellValueChanged(HWND control) { NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, control, OBJID_CLIENT, CHILDID_SELF); }

void TellStateChanged(HWND control) { NotifyWinEvent(EVENT_OBJECT_STATECHANGE, control, OBJID_CLIENT, CHILDID_SELF); }

// The control must already exist and belong to this process. Call it once per control: a second
// call would record AccessibleProcedure as its own predecessor, and messages would go round
// without end.
void MakeAccessible(HWND control, AccessibleTraits traits) {
  const auto previous = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AccessibleProcedure)));
  AccessibleControls()[control] = {std::move(traits), previous};
}
