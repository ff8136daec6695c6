"""The program's form made of GTK 3's own controls, for the screen-reader
suite to hear beside the program: what Orca says of GTK's entry, spin
button and toggle button is what a Linux user knows as normal. A window
titled Project1 with a spin button "Число вершин" (2 to 10, at 2), a toggle
button "Старт" and a button "Закрыть" that ends it.
Usage: gtk_form.py"""

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import Gtk  # noqa: E402


def main():
    window = Gtk.Window(title="Project1")
    window.connect("destroy", Gtk.main_quit)
    row = Gtk.Box(orientation=Gtk.Orientation.HORIZONTAL, spacing=4)
    count = Gtk.SpinButton.new_with_range(2, 10, 1)
    count.set_value(2)
    count.set_numeric(False)
    count.get_accessible().set_name("Число вершин")
    start = Gtk.ToggleButton(label="Старт")
    close = Gtk.Button(label="Закрыть")
    close.connect("clicked", lambda button: window.destroy())
    for control in (count, start, close):
        row.pack_start(control, False, False, 0)
    window.add(row)
    window.show_all()
    count.grab_focus()
    Gtk.main()


if __name__ == "__main__":
    main()
