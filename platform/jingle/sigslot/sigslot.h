// Type-safe signals and slots.
//
// A class that wants its member functions called by signals derives from
// `has_slots<>`. A signal (`signal0` .. `signal5`) keeps a list of
// (object, member function) connections and calls them in connection order
// when it is emitted (`operator()` or `emit()`).
//
// Lifetime: whichever side dies first cuts the connection. A `has_slots`
// object disconnects from every signal it is connected to when destroyed,
// and a signal disconnects from every slot object when destroyed. So a slot
// is never called on a destroyed object, provided the object is destroyed on
// the thread that emits (see threading below).
//
// Re-entrancy: a slot may connect, disconnect (itself or others) or destroy
// slot objects while the signal is being emitted. Connections removed during
// an emission are not called afterwards in that emission; connections added
// during an emission are first called by the next emission.
//
// Threading: each signal and each slot object takes its policy's lock around
// changes to its connection lists. `multi_threaded_local` (the default) gives
// each object a mutex of its own, so connecting from one thread while another
// thread emits is safe. `single_threaded` takes no lock. The slot call itself
// runs on the emitting thread, outside any lock, so an emission under way on
// another thread may still call a slot once after it was disconnected. A
// signal and a slot object of different policies can be connected; each
// side uses its own lock.
#ifndef JINGLE_SIGSLOT_SIGSLOT_H_
#define JINGLE_SIGSLOT_SIGSLOT_H_

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace sigslot {

// ---------------------------------------------------------------------------
// Lock policies. `lock`/`unlock` are virtual so a class can change them.

class single_threaded {
 public:
  virtual ~single_threaded() = default;
  virtual void lock() {}
  virtual void unlock() {}
};

// One recursive mutex per object (recursive so a slot may touch its own
// connections from inside a call that holds the lock).
class multi_threaded_local {
 public:
  multi_threaded_local() = default;
  multi_threaded_local(const multi_threaded_local&) {}
  multi_threaded_local& operator=(const multi_threaded_local&) { return *this; }
  virtual ~multi_threaded_local() = default;
  virtual void lock() { mutex_.lock(); }
  virtual void unlock() { mutex_.unlock(); }

 private:
  std::recursive_mutex mutex_;
};

// One recursive mutex shared by every object of this policy.
class multi_threaded_global {
 public:
  virtual ~multi_threaded_global() = default;
  virtual void lock() { mutex().lock(); }
  virtual void unlock() { mutex().unlock(); }

 private:
  static std::recursive_mutex& mutex() {
    static std::recursive_mutex m;
    return m;
  }
};

#ifndef SIGSLOT_DEFAULT_MT_POLICY
#define SIGSLOT_DEFAULT_MT_POLICY multi_threaded_local
#endif

template <class mt_policy>
class lock_block {
 public:
  explicit lock_block(mt_policy* mtx) : mtx_(mtx) { mtx_->lock(); }
  ~lock_block() { mtx_->unlock(); }
  lock_block(const lock_block&) = delete;
  lock_block& operator=(const lock_block&) = delete;

 private:
  mt_policy* mtx_;
};

class has_slots_interface;

// What a slot object needs from a signal, independent of argument types.
class signal_base_interface {
 public:
  // The slot object is going away: drop every connection to it.
  virtual void slot_disconnect(has_slots_interface* pslot) = 0;
  // The slot object was copied: connect `newtarget` wherever `oldtarget` is.
  virtual void slot_duplicate(const has_slots_interface* oldtarget,
                              has_slots_interface* newtarget) = 0;

 protected:
  virtual ~signal_base_interface() = default;
};

// What a signal needs from a slot object.
class has_slots_interface {
 public:
  virtual void signal_connect(signal_base_interface* sender) = 0;
  virtual void signal_disconnect(signal_base_interface* sender) = 0;
  virtual void disconnect_all() = 0;

 protected:
  virtual ~has_slots_interface() = default;
};

// Base of every class whose members are slots. Copying a slot object copies
// its connections (the copy is connected to the same signals).
template <class mt_policy = SIGSLOT_DEFAULT_MT_POLICY>
class has_slots : public has_slots_interface, public mt_policy {
 public:
  has_slots() = default;
  has_slots(const has_slots& other) : has_slots_interface(), mt_policy() {
    std::set<signal_base_interface*> senders;
    {
      lock_block<mt_policy> lock(const_cast<has_slots*>(&other));
      senders = other.senders_;
    }
    for (signal_base_interface* s : senders) s->slot_duplicate(&other, this);
  }
  has_slots& operator=(const has_slots&) = delete;
  ~has_slots() override { disconnect_all(); }

  void signal_connect(signal_base_interface* sender) override {
    lock_block<mt_policy> lock(this);
    senders_.insert(sender);
  }
  void signal_disconnect(signal_base_interface* sender) override {
    lock_block<mt_policy> lock(this);
    senders_.erase(sender);
  }
  // Disconnects this object from every signal.
  void disconnect_all() override {
    std::set<signal_base_interface*> senders;
    {
      lock_block<mt_policy> lock(this);
      senders.swap(senders_);
    }
    for (signal_base_interface* s : senders) s->slot_disconnect(this);
  }

 private:
  std::set<signal_base_interface*> senders_;
};

namespace internal {

// One connection: a slot object and a call into it. `live` turns false when
// the connection is cut, so an emission that already copied the list skips it.
template <class... Args>
class connection {
 public:
  explicit connection(has_slots_interface* target) : target_(target) {}
  virtual ~connection() = default;
  has_slots_interface* target() const { return target_; }
  bool live() const { return live_.load(std::memory_order_acquire); }
  void cut() { live_.store(false, std::memory_order_release); }
  virtual void call(Args... args) = 0;
  virtual std::shared_ptr<connection> clone(has_slots_interface* target) = 0;

 private:
  has_slots_interface* target_;
  std::atomic<bool> live_{true};
};

// Calls `method` (declared in U) on `obj`, an Obj. The method's parameter
// types may differ from the signal's as long as the arguments convert.
template <class Obj, class U, class Conn, class Sig, class... MArgs>
class member_call;

template <class Obj, class U, class Conn, class... Args, class... MArgs>
class member_call<Obj, U, Conn, void(Args...), MArgs...> : public Conn {
 public:
  using method = void (U::*)(MArgs...);
  member_call(has_slots_interface* target, method m) : Conn(target), m_(m) {}
  // The object is cast only when called: a copied slot object is cloned
  // while it is still being constructed.
  void call(Args... args) override {
    Obj* obj = static_cast<Obj*>(this->target());
    (static_cast<U*>(obj)->*m_)(args...);
  }
  std::shared_ptr<Conn> clone(has_slots_interface* target) override {
    return std::make_shared<member_call>(target, m_);
  }

 private:
  method m_;
};

}  // namespace internal

// The signal itself, for any number of arguments. Use the names signal0 ..
// signal5 below; this template is their common implementation.
template <class mt_policy, class... Args>
class signal_base : public signal_base_interface, public mt_policy {
 public:
  using connection_ptr = std::shared_ptr<internal::connection<Args...>>;

  signal_base() = default;
  // A copied signal is connected to the same slots.
  signal_base(const signal_base& other) : signal_base_interface(), mt_policy() {
    std::vector<connection_ptr> conns;
    {
      lock_block<mt_policy> lock(const_cast<signal_base*>(&other));
      conns = other.connections_;
    }
    for (const connection_ptr& c : conns) {
      if (!c->live()) continue;
      add(c->clone(c->target()));
    }
  }
  signal_base& operator=(const signal_base&) = delete;
  ~signal_base() override { disconnect_all(); }

  // Connects a member function of `obj` (declared in T or one of its bases);
  // `T` must derive from has_slots<>. Connecting the same pair twice calls it
  // twice.
  template <class T, class U, class... MArgs>
  void connect(T* obj, void (U::*method)(MArgs...)) {
    static_assert(sizeof...(MArgs) == sizeof...(Args),
                  "slot must take as many arguments as the signal");
    using conn = internal::connection<Args...>;
    has_slots_interface* target = obj;
    add(std::make_shared<internal::member_call<T, U, conn, void(Args...), MArgs...>>(target, method));
  }

  // Cuts every connection to `obj`.
  void disconnect(has_slots_interface* obj) {
    bool found = false;
    {
      lock_block<mt_policy> lock(this);
      found = remove_target(obj);
    }
    if (found) obj->signal_disconnect(this);
  }

  void disconnect_all() {
    std::vector<connection_ptr> conns;
    {
      lock_block<mt_policy> lock(this);
      conns.swap(connections_);
    }
    std::set<has_slots_interface*> targets;
    for (const connection_ptr& c : conns) {
      c->cut();
      targets.insert(c->target());
    }
    for (has_slots_interface* t : targets) t->signal_disconnect(this);
  }

  bool is_empty() {
    lock_block<mt_policy> lock(this);
    return connections_.empty();
  }
  size_t connection_count() {
    lock_block<mt_policy> lock(this);
    return connections_.size();
  }

  // Calls every connected slot in connection order, on the calling thread.
  void emit(Args... args) {
    std::vector<connection_ptr> snapshot;
    {
      lock_block<mt_policy> lock(this);
      snapshot = connections_;
    }
    for (const connection_ptr& c : snapshot) {
      if (c->live()) c->call(args...);
    }
  }
  void operator()(Args... args) { emit(args...); }

  // signal_base_interface
  void slot_disconnect(has_slots_interface* pslot) override {
    lock_block<mt_policy> lock(this);
    remove_target(pslot);
  }
  void slot_duplicate(const has_slots_interface* oldtarget,
                      has_slots_interface* newtarget) override {
    std::vector<connection_ptr> copies;
    {
      lock_block<mt_policy> lock(this);
      for (const connection_ptr& c : connections_) {
        if (c->live() && c->target() == oldtarget) copies.push_back(c->clone(newtarget));
      }
    }
    for (connection_ptr& c : copies) add(std::move(c));
  }

 private:
  void add(connection_ptr c) {
    has_slots_interface* target = c->target();
    {
      lock_block<mt_policy> lock(this);
      connections_.push_back(std::move(c));
    }
    target->signal_connect(this);
  }
  // Caller holds the lock.
  bool remove_target(has_slots_interface* obj) {
    bool found = false;
    auto it = std::remove_if(connections_.begin(), connections_.end(),
                             [&](const connection_ptr& c) {
                               if (c->target() != obj) return false;
                               c->cut();
                               found = true;
                               return true;
                             });
    connections_.erase(it, connections_.end());
    return found;
  }

  std::vector<connection_ptr> connections_;
};

template <class mt_policy = SIGSLOT_DEFAULT_MT_POLICY>
class signal0 : public signal_base<mt_policy> {};

template <class A1, class mt_policy = SIGSLOT_DEFAULT_MT_POLICY>
class signal1 : public signal_base<mt_policy, A1> {};

template <class A1, class A2, class mt_policy = SIGSLOT_DEFAULT_MT_POLICY>
class signal2 : public signal_base<mt_policy, A1, A2> {};

template <class A1, class A2, class A3, class mt_policy = SIGSLOT_DEFAULT_MT_POLICY>
class signal3 : public signal_base<mt_policy, A1, A2, A3> {};

template <class A1, class A2, class A3, class A4,
          class mt_policy = SIGSLOT_DEFAULT_MT_POLICY>
class signal4 : public signal_base<mt_policy, A1, A2, A3, A4> {};

template <class A1, class A2, class A3, class A4, class A5,
          class mt_policy = SIGSLOT_DEFAULT_MT_POLICY>
class signal5 : public signal_base<mt_policy, A1, A2, A3, A4, A5> {};

// A signal that re-emits another signal: `r.repeat(source)` makes every
// emission of `source` emit `r` with the same arguments.
template <class mt_policy, class... Args>
class repeater_base : public signal_base<mt_policy, Args...>, public has_slots<mt_policy> {
 public:
  template <class Source>
  void repeat(Source& source) {
    source.connect(this, &repeater_base::reemit);
  }
  template <class Source>
  void stop(Source& source) {
    source.disconnect(this);
  }
  void reemit(Args... args) { this->emit(args...); }
};

template <class mt_policy = SIGSLOT_DEFAULT_MT_POLICY>
class repeater0 : public repeater_base<mt_policy> {};

template <class A1, class mt_policy = SIGSLOT_DEFAULT_MT_POLICY>
class repeater1 : public repeater_base<mt_policy, A1> {};

template <class A1, class A2, class mt_policy = SIGSLOT_DEFAULT_MT_POLICY>
class repeater2 : public repeater_base<mt_policy, A1, A2> {};

template <class A1, class A2, class A3, class mt_policy = SIGSLOT_DEFAULT_MT_POLICY>
class repeater3 : public repeater_base<mt_policy, A1, A2, A3> {};

}  // namespace sigslot

#endif  // JINGLE_SIGSLOT_SIGSLOT_H_
