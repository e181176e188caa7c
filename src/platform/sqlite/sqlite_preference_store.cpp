// The SQLite-backed preference store is being written; this file keeps the backend library buildable.
