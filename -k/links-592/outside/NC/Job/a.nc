the user's
