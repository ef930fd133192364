namespace tarvolin::settings {}
