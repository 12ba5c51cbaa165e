#!/usr/bin/python3
"""The app as a screen reader meets it, over AT-SPI: every view, sheet and dialog and two activities.

Each actionable control on screen must have a role, a name and an action; chips, hearts and toggles
must tell their state; the press action must do what a click does; the drawer and the cards must work
with real keys (sent through the X server); an activity's page must show its question and controls, its
drawings with texts of their own and its formulas in words, never as TeX.
Run by run_a11y_check.sh inside its own D-Bus session and X screen. Every failure is listed, naming the
view and the control, and the exit status is 1 when there is one.
"""

import argparse
import os
import re
import subprocess
import sys
import time

import pyatspi

ACTIONABLE = {'push button', 'toggle button', 'radio button', 'check box', 'combo box', 'list item',
              'menu item', 'switch', 'slider', 'spin button', 'link', 'entry', 'password text'}
# The drawer's entries, in its order, as the Indonesian UI names them.
VIEWS = ['Beranda', 'Koleksi Saya', 'Konten Saya', 'Favorit Saya', 'Terakhir dibuka', 'Arsip',
         'Pengaturan', 'Tentang']

failures = []
app_root = None


def fail(view, control, what):
    line = f'{view}: {control}: {what}'
    if line not in failures:
        failures.append(line)
        print('FAIL ' + line, flush=True)


def states(acc):
    try:
        return {pyatspi.stateToString(s) for s in acc.getState().getStates()}
    except Exception:
        return set()


def role(acc):
    try:
        return acc.getRoleName()
    except Exception:
        return 'gone'


def name(acc):
    try:
        return (acc.name or '').strip()
    except Exception:
        return ''


def actions(acc):
    try:
        ai = acc.queryAction()
    except NotImplementedError:
        return []
    except Exception:
        return []
    return [ai.getName(i) for i in range(ai.nActions)]


def do_action(acc, action):
    ai = acc.queryAction()
    for i in range(ai.nActions):
        if ai.getName(i) == action:
            return ai.doAction(i)
    return False


def showing(acc=None):
    """Every accessible on screen below acc (the app by default), pruning hidden subtrees."""
    acc = acc or app_root
    out = []

    def visit(node, depth):
        if depth > 60:
            return
        try:
            count = node.childCount
        except Exception:
            return
        for i in range(count):
            try:
                child = node.getChildAtIndex(i)
            except Exception:
                continue
            if child is None:
                continue
            st = states(child)
            if 'showing' not in st and role(child) not in ('document web', 'section', 'paragraph'):
                continue
            out.append(child)
            visit(child, depth + 1)

    visit(acc, 0)
    return out


def wait_for(predicate, timeout=10.0, step=0.2):
    end = time.monotonic() + timeout
    while True:
        try:
            result = predicate()
        except Exception:
            result = None
        if result:
            return result
        if time.monotonic() > end:
            return None
        time.sleep(step)


def find(role_name, control_name, root=None):
    for acc in showing(root):
        if role(acc) == role_name and name(acc) == control_name:
            return acc
    return None


def find_any(control_name, root=None):
    for acc in showing(root):
        if name(acc) == control_name and role(acc) in ACTIONABLE:
            return acc
    return None


def focused():
    """The focused control: the deepest of the items that hold the focus (focus scopes do too)."""
    found = None
    for acc in showing():
        if 'focused' in states(acc):
            found = acc
    return found


def key(*names):
    subprocess.run(['xdotool', 'key', '--delay', '60', *names], check=False)
    time.sleep(0.4)


def type_text(text):
    subprocess.run(['xdotool', 'type', '--delay', '40', text], check=False)
    time.sleep(0.4)


def check_controls(view, root=None):
    """Role, name and action of every actionable control on screen."""
    for acc in showing(root):
        r = role(acc)
        st = states(acc)
        if r == 'text' and ('editable' not in st or role(acc.parent) == 'combo box'):
            continue
        if r not in ACTIONABLE and r != 'text':
            continue
        label = f'{r} "{name(acc)}"' if name(acc) else f'unnamed {r}'
        if not name(acc):
            fail(view, label, 'has no name')
        acts = [a for a in actions(acc) if a != 'SetFocus']
        if r != 'text' and not acts:
            fail(view, label, 'offers no action')


def press(view, role_name, control_name):
    acc = wait_for(lambda: find(role_name, control_name), 5)
    if not acc:
        fail(view, f'{role_name} "{control_name}"', 'not found')
        return False
    do_action(acc, 'Press')
    time.sleep(0.5)
    return True


def open_view(view):
    if not press(view, 'push button', 'Buka menu'):
        return False
    entry = wait_for(lambda: find('list item', view), 5)
    if not entry:
        fail(view, f'drawer entry "{view}"', 'not found')
        key('Escape')
        return False
    do_action(entry, 'Press')
    if not wait_for(lambda: find('label', view) or (view == 'Beranda' and find('label', 'NUMBARA Matematika')), 5):
        fail(view, 'app bar title', f'is not "{view}" after pressing its drawer entry')
        return False
    time.sleep(0.5)
    return True


def close_popup(view, what):
    key('Escape')
    if wait_for(lambda: not any(role(a) == 'dialog' for a in showing()), 3) is None:
        fail(view, what, 'Escape does not close it')


def check_home():
    view = 'Beranda'
    check_controls(view)
    chips = [a for a in showing() if name(a).startswith('Fase ') and role(a) in ACTIONABLE]
    for chip in chips:
        if role(chip) != 'radio button':
            fail(view, f'phase chip "{name(chip)}"', f'is a {role(chip)}, not a radio button')
    checked = [name(c) for c in chips if 'checked' in states(c)]
    if checked != ['Fase A']:
        fail(view, 'phase chips', f'checked are {checked}, expected only "Fase A"')
    chip_b = find('radio button', 'Fase B')
    if chip_b:
        do_action(chip_b, 'Press')
        if not wait_for(lambda: 'checked' in states(find('radio button', 'Fase B')), 3):
            fail(view, 'phase chip "Fase B"', 'Press does not select it')
        elif 'checked' in states(find('radio button', 'Fase A')):
            fail(view, 'phase chip "Fase A"', 'still checked after "Fase B" was selected')
        do_action(find('radio button', 'Fase A'), 'Press')
        wait_for(lambda: 'checked' in states(find('radio button', 'Fase A')), 3)
    element = [a for a in showing() if role(a) == 'radio button' and not name(a).startswith('Fase ')]
    if not element:
        fail(view, 'element chips', 'none is a radio button')
    elif sum('checked' in states(a) for a in element) != 1:
        fail(view, 'element chips', 'not exactly one is checked')

    tiles = [a for a in showing() if role(a) == 'push button' and name(a).startswith('MA')]
    if tiles:
        toggles = [c for c in showing(tiles[0]) if role(c) in ('toggle button', 'check box')]
        if not toggles:
            fail(view, f'tile "{name(tiles[0])}"', 'its heart is not exposed as a toggle button with its state')
        elif not name(toggles[0]):
            fail(view, f'tile "{name(tiles[0])}"', 'its heart has no name')

    heart = find_any('Hanya favorit')
    if not heart:
        fail(view, 'favourites filter "Hanya favorit"', 'not found')
    else:
        # Qt 6.4's bridge has no toggle-button role: there a checkable button is a check box.
        if role(heart) not in ('toggle button', 'check box'):
            fail(view, 'favourites filter', f'is a {role(heart)}, not a toggle button')
        before = 'checked' in states(heart) or 'pressed' in states(heart)
        do_action(heart, 'Press')
        after = wait_for(lambda: ('checked' in states(find_any('Hanya favorit'))) != before, 3)
        if not after:
            fail(view, 'favourites filter', 'does not tell that Press turned it on')
        do_action(find_any('Hanya favorit'), 'Press')
        time.sleep(0.5)

    # Searching shows the clear button and the all-phases switch.
    field = find('text', 'Cari aktivitas...')
    if not field:
        fail(view, 'search field', 'not found by its name "Cari aktivitas..."')
    else:
        do_action(field, 'SetFocus')
        time.sleep(0.3)
        type_text('pola')
        if not wait_for(lambda: any(role(a) in ('check box', 'switch', 'toggle button') for a in showing()), 4):
            fail(view, 'all-phases switch', 'not shown while searching')
        check_controls(view + ' (searching)')
        switch = [a for a in showing() if role(a) in ('check box', 'switch')]
        if switch:
            before = 'checked' in states(switch[0])
            do_action(switch[0], 'Press')
            if not wait_for(lambda: ('checked' in states([a for a in showing() if role(a) in ('check box', 'switch')][0])) != before, 3):
                fail(view, f'switch "{name(switch[0])}"', 'Press does not toggle it')
            else:
                do_action([a for a in showing() if role(a) in ('check box', 'switch')][0], 'Press')
        key('ctrl+a', 'BackSpace')


def check_drawer_keys():
    view = 'drawer (keys)'
    subprocess.run(['xdotool', 'search', '--name', 'Numbara', 'windowfocus'], check=False,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(0.3)
    menu = None
    # The menu button leads the window's chain: backwards from the view's first control.
    for _ in range(20):
        f = focused()
        if f is not None and name(f) == 'Buka menu':
            menu = f
            break
        key('shift+Tab')
        if os.environ.get('A11Y_DEBUG'):
            print('focus after Tab:', role(f) if f else None, name(f) if f else None)
    if not menu:
        fail(view, 'menu button "Buka menu"', 'Shift+Tab never reaches it')
        return
    key('Return')
    if not wait_for(lambda: name(focused() or app_root) == 'Beranda', 4):
        fail(view, 'drawer', 'Enter on the menu button does not open it with the focus on "Beranda"')
        key('Escape')
        return
    key('Down', 'Down')
    f = focused()
    if not f or name(f) != 'Konten Saya':
        fail(view, 'drawer', f'Down twice from "Beranda" reaches "{name(f) if f else None}", not "Konten Saya"')
    key('Return')
    if not wait_for(lambda: find('label', 'Konten Saya'), 4):
        fail(view, 'drawer entry "Konten Saya"', 'Enter does not open its view')
    open_view('Beranda')


def check_sheets_from_home():
    view = 'detail sheet'
    detail = wait_for(lambda: find('push button', 'Detail aktivitas'), 4)
    if not detail:
        fail('Beranda', 'tile button "Detail aktivitas"', 'not found')
        return
    do_action(detail, 'Press')
    if not wait_for(lambda: find('push button', 'Mulai Aktivitas'), 4):
        if os.environ.get('A11Y_DEBUG'):
            print([(role(a), name(a)) for a in showing() if role(a) in ACTIONABLE or role(a) == 'dialog'])
        fail(view, 'sheet', 'Press on "Detail aktivitas" does not open it')
        return
    check_controls(view)
    collection = [a for a in showing() if role(a) == 'push button' and 'Koleksi' in name(a)]
    if collection:
        do_action(collection[0], 'Press')
        time.sleep(1)
        check_controls('add-to-collection sheet')
    close_popup(view, 'sheet')
    close_popup(view, 'sheet')


def check_collections():
    view = 'Koleksi Saya'
    if not open_view(view):
        return
    check_controls(view)
    fab = [a for a in showing() if role(a) == 'push button' and name(a) == 'Buat Koleksi Baru']
    fab = fab or [a for a in showing() if role(a) == 'push button' and 'Koleksi' in name(a)]
    if not fab:
        fail(view, 'floating add button', 'not found')
        return
    do_action(fab[0], 'Press')
    if not wait_for(lambda: any(role(a) == 'dialog' for a in showing()), 4):
        fail(view, 'create dialog', 'Press on the add button does not open it')
        return
    time.sleep(0.5)
    check_controls('create-collection dialog')
    type_text('Kelas A')
    key('Return')
    if not wait_for(lambda: any('Kelas A' in name(a) for a in showing()), 4):
        fail(view, 'collection card "Kelas A"', 'not shown after creating it')
        return
    check_controls(view + ' (with a collection)')
    card = [a for a in showing() if 'Kelas A' in name(a) and role(a) in ACTIONABLE]
    if card:
        do_action(card[0], 'Press')
        if wait_for(lambda: find('label', 'Kelas A'), 4):
            time.sleep(0.5)
            check_controls('collection "Kelas A"')
            back = find('push button', 'Kembali')
            if back:
                do_action(back, 'Press')
        else:
            fail(view, f'collection card "{name(card[0])}"', 'Press does not open the collection')


def check_external():
    view = 'Konten Saya'
    if not open_view(view):
        return
    check_controls(view)
    fab = [a for a in showing() if role(a) == 'push button' and 'Konten' in name(a)]
    if not fab:
        fail(view, 'floating add button', 'not found')
        return
    do_action(fab[0], 'Press')
    if not wait_for(lambda: any(role(a) == 'dialog' for a in showing()), 4):
        fail(view, 'add-content dialog', 'Press on the add button does not open it')
        return
    time.sleep(0.5)
    check_controls('add-content dialog')
    radios = [a for a in showing() if role(a) == 'radio button']
    if len(radios) == 2:
        do_action(radios[1], 'Press')
        time.sleep(0.6)
        check_controls('add-content dialog (local file)')
    close_popup(view, 'add-content dialog')


def check_settings():
    view = 'Pengaturan'
    if not open_view(view):
        return
    check_controls(view)
    for control in ('Terjemahkan UI', 'Terjemahkan bahasa konten'):
        acc = find('check box', control)
        if acc and 'enabled' in states(acc):
            fail(view, f'check box "{control}"', 'greyed out (no translation language) but reported enabled')
    reset = find('push button', 'Hapus progres')
    if reset and 'enabled' in states(reset):
        fail(view, 'push button "Hapus progres"', 'greyed out (no progress yet) but reported enabled')
    sizes = [a for a in showing() if role(a) == 'radio button' and name(a).endswith('%')]
    if not sizes or [name(a) for a in sizes if 'checked' in states(a)] != ['100 %']:
        fail(view, 'display-size chips', 'not radio buttons with "100 %" checked')
    langs = [a for a in showing() if role(a) == 'radio button' and name(a) in ('Bahasa Indonesia', 'English')]
    if len(langs) != 2 or [name(a) for a in langs if 'checked' in states(a)] != ['Bahasa Indonesia']:
        fail(view, 'language chips', 'not radio buttons with "Bahasa Indonesia" checked')


def check_about():
    view = 'Tentang'
    if not open_view(view):
        return
    check_controls(view)
    items = [a for a in showing() if role(a) in ('list item', 'push button') and ',' in name(a)]
    if items:
        do_action(items[0], 'Press')
        if wait_for(lambda: any(role(a) == 'dialog' for a in showing()), 4):
            time.sleep(0.5)
            check_controls('licence dialog')
            close_popup(view, 'licence dialog')
        else:
            fail(view, f'licence entry "{name(items[0])}"', 'Press does not open its dialog')


def check_activity():
    view = 'activity'
    open_view('Beranda')
    tile = wait_for(lambda: [a for a in showing() if role(a) == 'push button' and name(a).startswith('MA1051')], 5)
    if not tile:
        fail('Beranda', 'tile "MA1051"', 'not found')
        return
    do_action(tile[0], 'Press')
    doc = wait_for(lambda: [a for a in showing() if role(a) == 'document web'], 25, 0.5)
    if not doc:
        fail(view, 'page', 'no document is exposed (is QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY set?)')
    else:
        check_button = wait_for(lambda: find('push button', 'Periksa', doc[0]), 10, 0.5)
        if not check_button:
            fail(view, 'page', 'its check button "Periksa" is not exposed')
        texts = [name(a) for a in showing(doc[0]) if role(a) in ('label', 'heading', 'paragraph', 'static')]
        if os.environ.get('A11Y_DEBUG'):
            print('doc:', [(role(a), name(a)) for a in showing(doc[0])][:60])
        if not any(t.endswith('?') for t in texts):
            fail(view, 'page', 'its question text is not exposed')
        controls = [a for a in showing(doc[0]) if role(a) in ACTIONABLE]
        if len(controls) < 2:
            fail(view, 'page', f'only {len(controls)} controls exposed')
        check_drawings(view, doc[0])
    toolbar_root = [a for a in showing() if role(a) == 'tool bar']
    check_controls(view + ' (toolbar)', toolbar_root[0] if toolbar_root else None)
    key('Escape')
    back = [a for a in showing() if role(a) == 'push button' and name(a) in ('Kembali', 'Back')]
    if back:
        do_action(back[0], 'Press')
    if not wait_for(lambda: find('label', 'NUMBARA Matematika'), 6):
        fail(view, 'back button "Kembali"', 'does not bring the dashboard back')


def check_feedback_focus():
    """With "Pindahkan fokus ke tanggapan" on, a check by keys puts the screen reader on the verdict and hint."""
    view = 'feedback focus'
    if not open_view('Pengaturan'):
        return
    # Below the fold: Tab takes the keyboard there (and the view scrolls to it); Space switches it on.
    for _ in range(40):
        if name(focused()) == 'Pindahkan fokus ke tanggapan':
            break
        key('Tab')
    switch = focused()
    if name(switch) != 'Pindahkan fokus ke tanggapan':
        fail(view, 'switch "Pindahkan fokus ke tanggapan"', 'Tab does not reach it')
        return
    if 'checked' not in states(switch):
        key('space')
    if not wait_for(lambda: 'checked' in states(focused()), 4):
        fail(view, f'{role(switch)} "Pindahkan fokus ke tanggapan"', 'Space does not switch it on')
        return
    open_view('Beranda')
    tile = wait_for(lambda: [a for a in showing() if role(a) == 'push button' and name(a).startswith('MA1051')], 5)
    if not tile:
        fail('Beranda', 'tile "MA1051"', 'not found')
        return
    do_action(tile[0], 'Press')
    doc = wait_for(lambda: [a for a in showing() if role(a) == 'document web'], 25, 0.5)
    if not doc or not wait_for(lambda: find('push button', 'Periksa', doc[0]), 10, 0.5):
        fail(view, 'page', 'not shown')
    else:
        time.sleep(1)
        key('1')  # the first option, right or wrong: either way the verdict takes the keyboard
        # The line is a status, which Qt's bridge gives no role of its own: it is no control, and it reads
        # the verdict (the hint with it after a wrong answer).
        spoken = wait_for(lambda: role(focused()) not in ACTIONABLE and role(focused()) not in ('entry', 'gone')
                          and name(focused()), 6, 0.3)
        if not spoken:
            fail(view, 'feedback', f'a check leaves the screen reader on {role(focused())} "{name(focused())}"')
        elif os.environ.get('A11Y_DEBUG'):
            print('feedback read as:', spoken)
    key('Escape')
    if not wait_for(lambda: find('label', 'NUMBARA Matematika'), 6):
        back = [a for a in showing() if role(a) == 'push button' and name(a) in ('Kembali', 'Back')]
        if back:
            do_action(back[0], 'Press')


TEX = re.compile(r'\\[a-zA-Z]+')


def check_drawings(view, doc):
    """The question's drawing is an image with a text of its own; no name reads a formula's TeX source."""
    images = [a for a in showing(doc) if role(a) == 'image']
    if not images:
        fail(view, 'page', 'its drawing is not exposed as an image')
    for image in images:
        if not name(image):
            fail(view, 'drawing', 'has no text alternative')
    for acc in showing(doc):
        if TEX.search(name(acc)):
            fail(view, f'{role(acc)} "{name(acc)}"', 'reads TeX source')


def check_formula_activity():
    """An activity whose question holds a formula and a drawing of it: both are read in words."""
    view = 'activity with a formula'
    open_view('Beranda')
    tile = wait_for(lambda: [a for a in showing() if role(a) == 'push button' and name(a).startswith('MA2031')], 5)
    if not tile:
        fail('Beranda', 'tile "MA2031"', 'not found')
        return
    do_action(tile[0], 'Press')
    doc = wait_for(lambda: [a for a in showing() if role(a) == 'document web'], 25, 0.5)
    if not doc or not wait_for(lambda: find('push button', 'Periksa', doc[0]), 10, 0.5):
        fail(view, 'page', 'not exposed')
    else:
        check_drawings(view, doc[0])
        formulas = [a for a in showing(doc[0]) if role(a) == 'image' and role(a.parent) == 'paragraph' and '+' in name(a)]
        if not formulas:
            fail(view, 'page', 'its formula is not read as one')
    key('Escape')
    back = [a for a in showing() if role(a) == 'push button' and name(a) in ('Kembali', 'Back')]
    if back:
        do_action(back[0], 'Press')
    wait_for(lambda: find('label', 'NUMBARA Matematika'), 6)


def check_cards_by_keys(view):
    """Tab reaches a card of the view and Enter opens its activity."""
    if not open_view(view):
        return
    check_controls(view)
    start = focused()
    for _ in range(25):
        key('Tab')
        f = focused()
        if f is not None and role(f) in ('push button', 'list item') and name(f).startswith('M'):
            key('Return')
            if wait_for(lambda: [a for a in showing() if role(a) == 'document web'], 20, 0.5):
                back = [a for a in showing() if role(a) == 'push button' and name(a) in ('Kembali', 'Back')]
                if back:
                    do_action(back[0], 'Press')
                wait_for(lambda: find('label', 'NUMBARA Matematika') or find('label', view), 6)
            else:
                fail(view, f'card "{name(f)}"', 'Enter does not open its activity')
            return
        if f is not None and start is not None and f == start:
            break
    fail(view, 'cards', 'Tab reaches no card')


def main():
    global app_root
    parser = argparse.ArgumentParser()
    parser.add_argument('--app', required=True)
    parser.add_argument('--work', required=True)
    parser.add_argument('--failures')
    args = parser.parse_args()

    env = dict(os.environ)
    env.update({
        'QT_LINUX_ACCESSIBILITY_ALWAYS_ON': '1',
        'QT_QPA_PLATFORM': 'xcb',
        'NUMBARA_DATA_DIR': os.path.join(args.work, 'data'),
        'HOME': os.path.join(args.work, 'home'),
        'XDG_RUNTIME_DIR': os.path.join(args.work, 'runtime'),
        'NUMBARA_TRANSLATE_BASE_URL': 'http://127.0.0.1:9/',
        'QTWEBENGINE_CHROMIUM_FLAGS': '--disable-gpu',
    })
    if os.geteuid() == 0:
        env['QTWEBENGINE_DISABLE_SANDBOX'] = '1'
    for d in ('data', 'home', 'runtime'):
        os.makedirs(os.path.join(args.work, d), mode=0o700, exist_ok=True)
    log = open(os.path.join(args.work, 'app.log'), 'w')
    app = subprocess.Popen([args.app], env=env, stdout=log, stderr=subprocess.STDOUT)
    try:
        def find_app():
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                a = desktop.getChildAtIndex(i)
                if a is not None and name(a) == 'Numbara':
                    return a
            return None
        app_root = wait_for(find_app, 30, 0.5)
        if not app_root:
            fail('start', 'application', 'never appears on the accessibility bus')
        elif not wait_for(lambda: find('push button', 'MA1051 Melanjutkan Pola Warna dan Bentuk')
                          or [a for a in showing() if role(a) == 'push button' and name(a).startswith('MA1051')], 20):
            fail('start', 'home view', 'its tiles never appear')
        else:
            time.sleep(1)
            steps = [check_home, check_sheets_from_home, check_drawer_keys, check_collections, check_external,
                     lambda: (open_view('Favorit Saya'), check_controls('Favorit Saya')),
                     lambda: (open_view('Arsip'), check_controls('Arsip')),
                     check_settings, check_about, check_activity, check_formula_activity,
                     lambda: check_cards_by_keys('Terakhir dibuka'), check_feedback_focus]
            for step in steps:
                if app.poll() is not None:
                    fail('app', 'process', f'ended with status {app.returncode}')
                    break
                try:
                    step()
                except Exception as error:  # one view's trouble must not hide the others'
                    fail(getattr(step, '__name__', 'step'), 'test', f'stopped: {error!r}')
                    key('Escape')
    finally:
        app.terminate()
        try:
            app.wait(10)
        except subprocess.TimeoutExpired:
            app.kill()
        log.close()
    if args.failures:
        with open(args.failures, 'w') as out:
            out.write('\n'.join(failures) + ('\n' if failures else ''))
    if failures:
        print(f'{len(failures)} accessibility failures')
        return 1
    print('every view, sheet, dialog and the activity are accessible')
    return 0


if __name__ == '__main__':
    sys.exit(main())
